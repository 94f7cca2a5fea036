#pragma once
// Work kept off the frame: one worker thread, started by the first post, runs the posts one after another
// in the order they came, and their results wait under the lock until the main thread takes them. The
// work must touch nothing but what it holds. Destruction drops the posts not started and waits for the
// one running, whose result is thrown away.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace eng {

template <class Result>
class WorkerHandoff {
public:
    using Work = std::function<Result()>;

    WorkerHandoff() = default;
    WorkerHandoff(const WorkerHandoff&) = delete;
    WorkerHandoff& operator=(const WorkerHandoff&) = delete;
    ~WorkerHandoff() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            queue_.clear();
        }
        wake_.notify_all();
        if (worker_.joinable()) worker_.join();
    }

    // Answers the id the result will wait under; ids rise in the order of the calls.
    uint64_t Post(Work work) {
        uint64_t id = 0;
        {
            std::lock_guard lock(mutex_);
            id = nextId_++;
            queue_.emplace_back(id, std::move(work));
            if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
        }
        wake_.notify_one();
        return id;
    }
    // A result there is nothing to make for, waiting among the others under an id of its own.
    uint64_t Put(Result result) {
        std::lock_guard lock(mutex_);
        const uint64_t id = nextId_++;
        made_.insert_or_assign(id, std::move(result));
        return id;
    }
    // The results made so far, in the order they were posted.
    std::vector<Result> TakeMade() {
        std::vector<Result> out;
        std::lock_guard lock(mutex_);
        for (auto& [id, result] : made_) out.push_back(std::move(result));
        made_.clear();
        return out;
    }
    // Whether the result of `id` is made and not taken yet.
    bool Made(uint64_t id) {
        std::lock_guard lock(mutex_);
        return made_.count(id) > 0;
    }
    // The result of `id` (posted or put, not taken yet), waiting for the worker to make it.
    Result Take(uint64_t id) {
        std::unique_lock lock(mutex_);
        madeOne_.wait(lock, [this, id] { return made_.count(id) > 0; });
        return std::move(made_.extract(id).mapped());
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            auto [id, work] = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            Result result = work();
            lock.lock();
            if (stop_) return;
            made_.insert_or_assign(id, std::move(result));
            madeOne_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, madeOne_;
    std::deque<std::pair<uint64_t, Work>> queue_;
    std::map<uint64_t, Result> made_;
    uint64_t nextId_ = 1;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace eng
