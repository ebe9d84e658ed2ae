/*
 * Pins down how coroutine tasks run on the engine's frame loop. A task's body starts at the call
 * and runs to its first real suspension; after that Frames drives it, waking waits on frames, time
 * or physics steps. The tests mostly record into locals through reference parameters and compare
 * before and after a known number of frames. Failures are followed both ways: rethrown at an
 * await, or passed to the handler for tasks that nobody awaits.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Time.h"
#include "Platform/Tasks/Awaitables.h"
#include "tests/Support/EngineFixture.h"

using namespace Platform;

namespace {

using Tasks = TestSupport::EngineFixture;

Task<int> Immediate(int value) { co_return value; }
// The unreachable co_return makes this a coroutine. Without it the exception would leave the call
// itself instead of being kept in the task.
Task<int> Failing() {
    throw std::runtime_error("boom");
    co_return 0;
}
// With 0 frames the loop never suspends and the task is finished on return.
Task<int> AfterFrames(int frames, int value) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return value;
}

}  // namespace

TEST_F(Tasks, EagerBodyRunsUntilItsFirstSuspension) {
    std::vector<std::string> trace;
    // The state comes in as a parameter, not a capture: captures live in the lambda object, a
    // temporary gone at the end of this statement, while the coroutine resumes later. The
    // referenced vector outlives it.
    auto task = [](std::vector<std::string>& t) -> Task<void> {
        t.push_back("before");
        co_await NextFrame();
        t.push_back("after");
    }(trace);
    EXPECT_EQ(trace, (std::vector<std::string>{"before"}));
    EXPECT_FALSE(task.IsCompleted());
    Frames();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(trace.back(), "after");
}

TEST_F(Tasks, FinishedTaskResumesItsAwaiterInTheSameStep) {
    int frameSeen = -1;
    int result = 0;
    auto outer = [](int& seen, int& out) -> Task<void> {
        out = co_await Immediate(1);                  // already finished: no suspension
        out += co_await AfterFrames(2, 10);           // resumes in the frame the inner ends
        seen = Time::frameCount();
    }(frameSeen, result);
    // No frame has run yet: the finished inner task was awaited straight through, and the outer
    // stopped at the second await.
    EXPECT_EQ(result, 1);
    Frames(2);
    EXPECT_TRUE(outer.IsCompleted());
    EXPECT_EQ(result, 11);
    EXPECT_EQ(frameSeen, 2);
}

TEST_F(Tasks, FailuresRethrowAtTheAwaitOrGoToTheUnobservedHandler) {
    std::string caught;
    Forget([](std::string& out) -> Task<void> {
        try {
            co_await Failing();
        } catch (const std::runtime_error& e) {
            out = e.what();
        }
    }(caught));
    // Checked without running a frame, as a task that has already failed rethrows at once.
    EXPECT_EQ(caught, "boom");

    std::vector<std::string> unobserved;
    // Captures a local by reference, so it must be replaced before the test ends, as is done
    // below.
    SetUnobservedExceptionHandler([&](const std::exception_ptr& e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            unobserved.push_back(ex.what());
        }
    });
    // Three failures without an awaiter: one forgotten after it failed, one that fails a frame
    // later, and one whose task object is simply dropped.
    Forget(Failing());
    Forget([]() -> Task<void> {
        co_await NextFrame();
        throw std::logic_error("later");
    }());
    { auto dropped = Failing(); }
    Frames();
    SetUnobservedExceptionHandler([](const std::exception_ptr& e) { Debug::LogException(e); });
    EXPECT_EQ(unobserved, (std::vector<std::string>{"boom", "boom", "later"}));
}

TEST_F(Tasks, DelayAndPhysicsStepFollowTheirClocks) {
    double resumedAt = -1;
    Forget([](double& at) -> Task<void> {
        co_await Delay(0.1);
        at = Time::time();
    }(resumedAt));
    // Three frames make 0.075 s, short of the delay; the fourth reaches 0.1.
    Frames(3, 0.025);
    EXPECT_EQ(resumedAt, -1);
    Frames(1, 0.025);
    EXPECT_DOUBLE_EQ(resumedAt, 0.1);

    std::vector<int> steps;
    Forget([](std::vector<int>& s) -> Task<void> {
        co_await NextPhysicsStep();
        s.push_back(Time::physicsStepCount());
        co_await NextPhysicsStep();  // registered during a step: strictly the next one
        s.push_back(Time::physicsStepCount());
    }(steps));
    int before = Time::physicsStepCount();
    Frames(1, 0.04);  // two steps in one frame
    // If a wait registered during a step were served by that same step, both entries would be
    // equal.
    EXPECT_EQ(steps, (std::vector<int>{before + 1, before + 2}));
}

TEST_F(Tasks, WhenAllWaitsForAllThenRethrowsTheFirstFailure) {
    auto all = WhenAll(AfterFrames(3, 1), AfterFrames(1, 2));
    // The shorter task is finished by now, the longer needs one more frame.
    Frames(2);
    EXPECT_FALSE(all.IsCompleted());
    Frames();
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_FALSE(all.IsFaulted());

    std::string first;
    Forget([](std::string& out) -> Task<void> {
        try {
            // Both failures exist before the frame runs. The one earlier in the argument list
            // wins, and the pending first task is still waited for.
            co_await WhenAll(AfterFrames(1, 0), Failing(), []() -> Task<void> {
                throw std::logic_error("second");
                co_return;
            }());
        } catch (const std::exception& e) {
            out = e.what();
        }
    }(first));
    Frames();
    EXPECT_EQ(first, "boom");
}

TEST_F(Tasks, FailingPredicateFailsTheWait) {
    std::string caught;
    Forget([](std::string& out) -> Task<void> {
        try {
            co_await WaitUntil([]() -> bool { throw std::runtime_error("bad test"); });
        } catch (const std::exception& e) {
            out = e.what();
        }
    }(caught));
    // The predicate's exception must reach the awaiting task and not escape from the frame loop.
    Frames();
    EXPECT_EQ(caught, "bad test");
}
