#pragma once
// What a task can wait for on the engine's loop. Frame waits are tested once a frame in the
// waiters stage, first in the frame after the one that registered them, never at once.
// A predicate that owns what it captures must be a named variable (see Task.h on g++ 12).

#include <functional>
#include <vector>

#include "Platform/Tasks/Scheduler.h"
#include "Platform/Tasks/Task.h"

namespace Platform {

namespace Detail {
template <bool Physics> class WaitAwaiter {
public:
    explicit WaitAwaiter(std::function<bool()> ready = {}) { mWaiter.ready = std::move(ready); }
    bool await_ready() const noexcept { return ShuttingDown(); }
    void await_suspend(std::coroutine_handle<> handle) {
        if constexpr (Physics) AddPhysicsWaiter(mWaiter, handle);
        else AddFrameWaiter(mWaiter, handle);
    }
    void await_resume() const {
        if (ShuttingDown() && !mWaiter.failure) throw TaskCanceledError();
        mWaiter.Rethrow();
    }

private:
    Waiter mWaiter;
};
}  // namespace Detail

// Resumes in the next frame's waiters stage.
inline Detail::WaitAwaiter<false> NextFrame() { return Detail::WaitAwaiter<false>(); }
// Resumes in the first waiters stage, from the next frame on, in which predicate holds; a
// predicate that throws fails the wait.
template <typename Predicate> Detail::WaitAwaiter<false> WaitUntil(Predicate&& predicate) {
    static_assert(SafeInCoAwait<Predicate>, "name this predicate first: it owns what it captures");
    return Detail::WaitAwaiter<false>(std::forward<Predicate>(predicate));
}
// Resumes once the frame clock has advanced by seconds (tested once a frame).
Detail::WaitAwaiter<false> Delay(double seconds);
// Resumes in the physics step after the one in progress (or the next one, between steps).
inline Detail::WaitAwaiter<true> NextPhysicsStep() { return Detail::WaitAwaiter<true>(); }

namespace Detail {
template <typename Awaitable> Task<void> Settle(Awaitable& awaitable, std::exception_ptr& first) {
    try {
        co_await awaitable;
    } catch (...) {
        if (!first) first = std::current_exception();
    }
}
}  // namespace Detail

// Waits for every task (or other awaitable, such as a tween), then rethrows the first failure
// in argument order.
template <typename... Awaitables> Task<void> WhenAll(Awaitables... awaitables) {
    std::exception_ptr first;
    (co_await Detail::Settle(awaitables, first), ...);
    if (first) std::rethrow_exception(first);
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

}  // namespace Platform
