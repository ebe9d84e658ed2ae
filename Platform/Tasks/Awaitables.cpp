/*
 * Holds the handler for failures that no one awaited, and builds the timed wait and the wait for a
 * list of tasks.
 */
#include "Platform/Tasks/Awaitables.h"

#include "Platform/Base/Debug.h"
#include "Platform/Engine/Time.h"

namespace Platform {

namespace {
UnobservedExceptionHandler& Handler() {
    static UnobservedExceptionHandler handler = [](const std::exception_ptr& e) { Debug::LogException(e); };
    return handler;
}
}  // namespace

void SetUnobservedExceptionHandler(UnobservedExceptionHandler handler) { Handler() = std::move(handler); }

void ReportUnobserved(const std::exception_ptr& exception) {
    // Rethrowing is how the type behind an exception_ptr is found; cancellations end here, the
    // rest go on to the handler.
    try {
        std::rethrow_exception(exception);
    } catch (const TaskCanceledError&) {
        return;
    } catch (...) {
    }
    try {
        if (Handler()) Handler()(exception);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

Detail::WaitAwaiter<false> Delay(double seconds) {
    double end = Time::time() + seconds;
    // The tolerance absorbs rounding: ten steps of 0.1 add up to just under 1.0, which would
    // otherwise cost another frame.
    return Detail::WaitAwaiter<false>([end] { return Time::time() >= end - 1e-9; });
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    // Settle stores a failure instead of throwing, so the remaining tasks are still awaited.
    for (auto& task : tasks) co_await Detail::Settle(task, first);
    if (first) std::rethrow_exception(first);
}

}  // namespace Platform
