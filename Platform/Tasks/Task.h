#pragma once
// Task<T>: an eager coroutine task on the engine's main loop.
//
// - Calling a Task coroutine runs its body at once, up to its first real suspension.
// - Awaiting a finished task continues at once; a task that finishes resumes its awaiter at
//   once (symmetric transfer). A failure is rethrown at the await.
// - Dropping a Task does not stop its coroutine: it runs on and frees itself when it ends.
//   A failure nobody awaited goes to the unobserved-exception handler (Forget does the same).
// - Lifetime: when a coroutine's first parameter is an engine object (the object of a member
//   function, or a first parameter of a type derived from Object), the coroutine keeps that
//   object, and a component's game object, referenced until the coroutine ends. A lambda
//   coroutine must capture what it uses by strong reference (std::shared_ptr).
// - At Engine::Shutdown every waiting task is resumed with TaskCanceledError.
// - g++ 12 destroys an aggregate temporary (a lambda closure, a braced struct) that is made
//   inside a co_await expression twice. When it owns anything (a std::shared_ptr or string
//   member or capture), build it in a named variable before the co_await. WaitUntil and
//   TweenFloat refuse such temporaries at compile time.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Platform/Engine/Object.h"

namespace Platform {

// Thrown into tasks that the engine abandons when it shuts down; never reported.
class TaskCanceledError : public std::runtime_error {
public:
    TaskCanceledError() : std::runtime_error("The task was canceled.") {}
};

using UnobservedExceptionHandler = std::function<void(const std::exception_ptr&)>;
// The default writes the failure to the engine's exception log.
void SetUnobservedExceptionHandler(UnobservedExceptionHandler handler);
// Hands a failure nobody awaited to the handler (cancellations excepted).
void ReportUnobserved(const std::exception_ptr& exception);

template <typename T = void> class Task;

// Whether an argument may be a temporary inside a co_await expression (see above).
template <typename F>
concept SafeInCoAwait = std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_reference_t<F>>;

namespace Detail {

class KeepAlive {
public:
    template <typename First> void Capture(First& first) {
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<First>>) {
            Object& object = const_cast<Object&>(static_cast<const Object&>(first));
            mObject = object.weak_from_this().lock();
            if (Object* holder = object.Holder()) mHolder = holder->weak_from_this().lock();
        }
    }
    void Release() {
        mObject.reset();
        mHolder.reset();
    }

private:
    std::shared_ptr<Object> mObject;
    std::shared_ptr<Object> mHolder;
};

struct PromiseBase {
    PromiseBase() = default;
    template <typename First, typename... Rest> explicit PromiseBase(First& first, Rest&...) {
        keepAlive.Capture(first);
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    std::coroutine_handle<> continuation;
    std::exception_ptr exception;
    bool observed = false;
    bool detached = false;
    KeepAlive keepAlive;
};

// A detached coroutine does not suspend at its end, so it frees its own frame.
template <typename Promise> struct FinalAwaiter {
    Promise& promise;
    bool await_ready() noexcept {
        if (!promise.detached) return false;
        if (promise.exception && !promise.observed) ReportUnobserved(promise.exception);
        promise.keepAlive.Release();
        return true;
    }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise>) noexcept {
        // Releasing the object may free the Task that owns this frame, so read everything first.
        KeepAlive keep = std::move(promise.keepAlive);
        std::coroutine_handle<> next = promise.continuation ? promise.continuation : std::noop_coroutine();
        keep.Release();
        return next;
    }
    void await_resume() noexcept {}
};

template <typename T> struct Promise : PromiseBase {
    using PromiseBase::PromiseBase;
    Task<T> get_return_object();
    FinalAwaiter<Promise> final_suspend() noexcept { return {*this}; }
    template <typename U> void return_value(U&& value) { result.emplace(std::forward<U>(value)); }
    T Take() { return std::move(*result); }
    std::optional<T> result;
};

template <> struct Promise<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    Task<void> get_return_object();
    FinalAwaiter<Promise> final_suspend() noexcept { return {*this}; }
    void return_void() {}
    void Take() {}
};

}  // namespace Detail

template <typename T> class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : mHandle(handle) {}
    Task(Task&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            mHandle = std::exchange(other.mHandle, {});
        }
        return *this;
    }
    ~Task() { Release(); }

    bool IsCompleted() const { return mHandle && mHandle.done(); }
    bool IsFaulted() const { return IsCompleted() && mHandle.promise().exception; }

    bool await_ready() const noexcept { return !mHandle || mHandle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiter) noexcept {
        mHandle.promise().continuation = awaiter;
        return std::noop_coroutine();
    }
    T await_resume() {
        if (!mHandle) throw std::logic_error("Awaiting an empty task.");
        auto& promise = mHandle.promise();
        promise.observed = true;
        if (promise.exception) std::rethrow_exception(promise.exception);
        return promise.Take();
    }

    // Lets the coroutine run on by itself; what it throws goes to the unobserved-exception handler.
    void Forget() && { Release(); }

private:
    void Release() {
        if (!mHandle) return;
        auto& promise = mHandle.promise();
        if (mHandle.done()) {
            if (promise.exception && !promise.observed) ReportUnobserved(promise.exception);
            mHandle.destroy();
        } else {
            promise.detached = true;
        }
        mHandle = {};
    }

    Handle mHandle;
};

template <typename T> Task<T> Detail::Promise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<Promise>::from_promise(*this));
}
inline Task<void> Detail::Promise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<Promise>::from_promise(*this));
}

// Fire and forget.
template <typename T> void Forget(Task<T>&& task) { std::move(task).Forget(); }

}  // namespace Platform
