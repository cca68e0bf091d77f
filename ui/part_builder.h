// TPartBuilder: builds the 3-D view's parts on a thread of their own, so that the window goes on
// answering while a large part is made; the last request wins (TLatestRequestThread).
#pragma once

#include "ui/latest_request_thread.h"
#include "ui/view_geometry.h"
#include "ui/view_part.h"

#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// A finished build: the part and what the graphics card is given for it, or why there is none.
struct TBuiltPart {
    std::uint64_t Request = 0;             // as Request numbered it
    std::shared_ptr<const TViewPart> Part; // nullptr when the choice makes no part
    TViewGeometry Geometry;                // empty when there is no part
    std::string Error;                     // why there is no part
    qint64 BuildNanoseconds = 0;           // the part and its geometry, on the builder's thread
};

class TPartBuilder {
public:
    // `done` runs on the thread that made the builder, once for each build that is still the
    // last request when it ends.
    explicit TPartBuilder(std::function<void(TBuiltPart)> done);

    // Asks for a part; returns the request's number, which its result carries.
    std::uint64_t Request(const TViewChoice& choice, const TViewDetail& detail);
    // True from a request until its result (or a newer one's) has been handed on.
    bool Busy() const { return thread_.Busy(); }
    // How many builds have begun on the thread, dropped ones included.
    int BuildsBegun() const { return thread_.Begun(); }

private:
    std::function<void(TBuiltPart)> done_;
    TLatestRequestThread thread_; // last: its work calls done_
};
