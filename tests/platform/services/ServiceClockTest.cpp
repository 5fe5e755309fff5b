// Simulated latency and the asynchronous answers of the services.
#include "platform/core/MainThread.h"
#include "platform/services/ServiceClock.h"
#include "platform/services/Task.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// Checks the timed work queue and the asynchronous tasks directly, without any service.
// ServiceClock runs work from Update once its delay has passed, and Task hands continuations to
// the MainThread queue, where they wait for Drain.
TEST(ServiceClockTest, WorkRunsWhenDueInDueOrderAndNewWorkWaitsForTheNextUpdate) {
    ServiceClock clock;
    std::string ran;
    clock.After(0.5, [&] { ran += "b"; });
    clock.After(0.25, [&] { ran += "a"; });
    clock.After(0.5, [&] { ran += "c"; });
    clock.After(0.0, [&] {
        ran += "0";
        // Added during an Update with no delay, it still waits for the next one, where it runs
        // ahead of "a".
        clock.After(0.0, [&] { ran += "n"; });
    });
    clock.Update(0.125);
    EXPECT_EQ(ran, "0");
    clock.Update(0.125);
    EXPECT_EQ(ran, "0na");
    clock.Update(0.125);
    EXPECT_EQ(ran, "0na");
    clock.Update(0.125);
    EXPECT_EQ(ran, "0nabc");
    EXPECT_EQ(clock.pending(), 0u);
}

TEST(TaskTest, ContinuationsRunOnceOnTheMainThreadNeverInsideTheCall) {
    MainThread::Clear();
    Task<int> task;
    int before = 0, after = 0, seen = 0;
    task.ContinueOnMainThread([&](const Task<int>& t) {
        ++before;
        seen = t.Result();
    });
    task.Complete(7);
    task.Fail("late");  // a finished task stays as it finished
    EXPECT_EQ(before, 0);
    // Added after the task has finished, this continuation is queued as well, not called on the
    // spot.
    task.ContinueOnMainThread([&](const Task<int>&) { ++after; });
    EXPECT_EQ(after, 0);
    MainThread::Drain();
    MainThread::Drain();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Error().empty());
}

}  // namespace
