#include "host/Worker.h"

#include <sched.h>

namespace host {

Worker::Worker(unsigned threadCount) {
    while (threads.size() < threadCount) threads.emplace_back([this](std::stop_token stop) { work(stop); });
}

void Worker::post(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    posted.notify_one();
}

void Worker::work(std::stop_token stop) {
    // A thread woken by a new job would otherwise take the processor from the frame thread that posted it.
    const sched_param usualPriority{};
    sched_setscheduler(0, SCHED_BATCH, &usualPriority);
    for (;;) {
        std::unique_lock lock(mutex);
        posted.wait(lock, stop, [this] { return !jobs.empty(); });
        if (stop.stop_requested()) return;
        const auto job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
    }
}

}  // namespace host
