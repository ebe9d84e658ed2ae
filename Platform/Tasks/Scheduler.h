#pragma once
// The frame loop's side of the awaitables: waiting coroutines and when they resume.

#include <coroutine>
#include <exception>
#include <functional>

namespace Platform::Detail {

// What a suspended coroutine waits for; it lives in the coroutine's frame.
struct Waiter {
    std::function<bool()> ready;  // none: resume at the first test
    std::exception_ptr failure;   // set when the test threw or the engine shut down
    void Rethrow() const {
        if (failure) std::rethrow_exception(failure);
    }
};

void AddFrameWaiter(Waiter& waiter, std::coroutine_handle<> handle);
void AddPhysicsWaiter(Waiter& waiter, std::coroutine_handle<> handle);
// Stage 7: tests the waiters registered before this frame, in registration order.
void RunFrameWaiters(int frame);
// Stage 4: resumes the waiters registered before this step.
void RunPhysicsWaiters(int step);
// Resumes every waiter with TaskCanceledError; whether there was any.
bool CancelWaiters();
// While shutting down, new waits fail at once with TaskCanceledError.
void SetShuttingDown(bool shuttingDown);
bool ShuttingDown();

}  // namespace Platform::Detail
