#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace host {

// Does jobs off the frame thread, starting them in the order given. Jobs not yet started at the end are dropped.
class Worker {
public:
    explicit Worker(unsigned threadCount);

    void post(std::function<void()> job);

private:
    void work(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any posted;
    std::deque<std::function<void()>> jobs;
    std::vector<std::jthread> threads;
};

}  // namespace host
