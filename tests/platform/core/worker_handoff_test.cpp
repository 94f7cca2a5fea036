// The worker hand-off both the picture loader and the clip library rest on: a result made ahead of its
// turn (a put) is not held up by the worker, and posts finish in the order they were made.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/core/worker_handoff.h"

using namespace eng;

TEST(WorkerHandoff, PutsSkipTheWorkerAndPostsComeOutInTheirOrder) {
    std::atomic<bool> open{false};
    WorkerHandoff<int> worker;
    const uint64_t slow = worker.Post([&open] {
        while (!open) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 1;
    });
    const uint64_t put = worker.Put(2);
    const uint64_t fast = worker.Post([] { return 3; });
    EXPECT_LT(slow, put);
    EXPECT_LT(put, fast);
    EXPECT_EQ(worker.Take(put), 2);          // at once, while the worker is held
    EXPECT_TRUE(worker.TakeMade().empty());  // the fast post waits behind the slow one
    open = true;
    EXPECT_EQ(worker.Take(fast), 3);
    EXPECT_EQ(worker.TakeMade(), std::vector<int>{1});
}
