#pragma once

#include "platform/desktop/sdl.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace platform {

/// Threads that decode files with SDL's help, so that the game's own thread need not.
class Workers {
public:
    explicit Workers(unsigned count = std::max(1U, std::thread::hardware_concurrency())) {
        // SDL works out what the processor can do when it is first asked, without a lock. Two threads that ask at once
        // can leave it sure that there is no SSE2, and then it has no converter for a mono sound: the narration would
        // not play. So this thread asks first, before there is another to race it.
        SDL_HasSSE2();
        while (threads_.size() < count)
            threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }

    template <class Job> auto start(Job job) {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        const std::lock_guard lock(mutex_);
        jobs_.emplace_back([task] { (*task)(); });
        wake_.notify_one();
        return result;
    }

private:
    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
            const std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_;
};

} // namespace platform
