// TLibraryBuilder: builds the library window's parts on a thread of their own, the last request
// winning (TLatestRequestThread).
#pragma once

#include "part/part.h"
#include "ui/latest_request_thread.h"
#include "ui/view_geometry.h"

#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// A finished build: the part and what the graphics card is given for it, or why there is none.
struct TLibraryBuild {
    std::uint64_t Request = 0;
    std::shared_ptr<const TPart> Part; // nullptr when the request makes no part
    TViewGeometry Geometry;            // empty without a part, or when no geometry was asked for
    std::string Error;                 // why there is no part
    qint64 BuildNanoseconds = 0;       // the part and its geometry, on the builder's thread
};

class TLibraryBuilder {
public:
    // `done` runs on the thread that made the builder, once for each build that is still the
    // last request when it ends.
    explicit TLibraryBuilder(std::function<void(TLibraryBuild)> done);

    // Asks for a part, with the geometry of its drawing when `withGeometry`; returns the
    // request's number, which its result carries.
    std::uint64_t Request(const TPartRequest& request, bool withGeometry);
    // True from a request until its result (or a newer one's) has been handed on.
    bool Busy() const { return thread_.Busy(); }

private:
    std::function<void(TLibraryBuild)> done_;
    TLatestRequestThread thread_; // last: its work calls done_
};
