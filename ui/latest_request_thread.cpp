// TLatestRequestThread: one thread that takes the newest waiting request, does its work, and
// hands the result back to the window's thread through its event queue.
#include "ui/latest_request_thread.h"

#include <QMetaObject>

TLatestRequestThread::TLatestRequestThread(QObject* parent)
    : QObject(parent), thread_([this] { Run(); })
{
}

TLatestRequestThread::~TLatestRequestThread()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.reset();
    }
    wake_.notify_one();
    thread_.join();
    // Results already queued for this object are dropped with it.
}

std::uint64_t TLatestRequestThread::Request(TWork work)
{
    {
        const std::lock_guard lock(mutex_);
        waiting_ = TJob{++latest_, std::move(work)};
        awaited_ = latest_;
    }
    wake_.notify_one();
    return awaited_;
}

int TLatestRequestThread::Begun() const
{
    const std::lock_guard lock(mutex_);
    return begun_;
}

bool TLatestRequestThread::Superseded(std::uint64_t number) const
{
    const std::lock_guard lock(mutex_);
    return stopping_ || latest_ != number;
}

void TLatestRequestThread::Run()
{
    for (;;) {
        TJob job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
            if (stopping_)
                return;
            job = std::move(*waiting_);
            waiting_.reset();
            ++begun_;
        }
        const std::uint64_t number = job.Number;
        THandOver handOver = job.Work(number, [this, number] { return Superseded(number); });
        if (!handOver || Superseded(number))
            continue;
        // Queued for this object: it runs on the window's thread, and not at all once the
        // thread's owner is gone.
        QMetaObject::invokeMethod(
            this, [this, number, handOver = std::move(handOver)] { HandOver(number, handOver); },
            Qt::QueuedConnection);
    }
}

void TLatestRequestThread::HandOver(std::uint64_t number, const THandOver& handOver)
{
    // A newer request came after this work ended: its own result follows.
    if (number != awaited_)
        return;
    delivered_ = number;
    handOver();
}
