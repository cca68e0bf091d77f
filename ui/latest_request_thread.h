// TLatestRequestThread: work done on a thread of its own, the last request winning: a request
// waiting for the thread is replaced by a newer one, and work that is no longer wanted when it
// ends is dropped.
#pragma once

#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class TLatestRequestThread : public QObject {
public:
    // What the thread hands back to the window's thread: run there, and only while its request
    // is still the last one made.
    using THandOver = std::function<void()>;
    // The work of one request, run on the thread and told its number. `superseded` says
    // whether a newer request has come since (its result would be dropped), so that long work
    // can stop between steps; returning an empty hand-over drops the result too.
    using TWork =
        std::function<THandOver(std::uint64_t number, const std::function<bool()>& superseded)>;

    explicit TLatestRequestThread(QObject* parent = nullptr);
    // Waits for work under way to end; its result is dropped, and so are results already
    // queued for the window's thread.
    ~TLatestRequestThread() override;

    // Asks for the work; returns the request's number.
    std::uint64_t Request(TWork work);
    // True from a request until its result (or a newer one's) has been handed over.
    bool Busy() const { return awaited_ != delivered_; }
    // How much work has begun on the thread, dropped work included.
    int Begun() const;

private:
    struct TJob {
        std::uint64_t Number;
        TWork Work;
    };

    void Run();
    bool Superseded(std::uint64_t number) const;
    void HandOver(std::uint64_t number, const THandOver& handOver);

    std::uint64_t awaited_ = 0;   // the last request made, on the window's thread
    std::uint64_t delivered_ = 0; // the last request whose result was handed over

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<TJob> waiting_; // under mutex_
    std::uint64_t latest_ = 0;    // under mutex_: the last request made
    int begun_ = 0;               // under mutex_
    bool stopping_ = false;       // under mutex_
    std::thread thread_;          // last, so that it starts once the rest is made
};
