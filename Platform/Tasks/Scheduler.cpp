/*
 * Keeps the suspended coroutines in two lists, one tested per frame and one per physics step. An
 * awaiter adds its waiter with the current count; a later run tests it, removes the entry and
 * resumes the coroutine, which then reads any failure from the waiter. Cancelling resumes them all
 * with an error.
 */
#include "Platform/Tasks/Scheduler.h"

#include <vector>

#include "Platform/Engine/Time.h"
#include "Platform/Tasks/Task.h"

namespace Platform::Detail {

namespace {

struct Entry {
    Waiter* waiter;
    std::coroutine_handle<> handle;
    int registered;  // frame or physics step
};

struct Lists {
    std::vector<Entry> frame;
    std::vector<Entry> physics;
    bool shuttingDown = false;
};

Lists& Waiting() {
    static Lists lists;
    return lists;
}

// Resumes the entries registered before `now` whose test passes. Entries added while this
// runs are appended and wait for a later call.
void Run(std::vector<Entry>& entries, int now) {
    // The count is fixed up front because a resumed coroutine may register again during the loop.
    std::size_t count = entries.size();
    bool resumedAny = false;
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, since an entry added during resume can reallocate the vector and leave a
        // reference dangling.
        Entry entry = entries[i];
        // A waiter registered in frame 7 is skipped by a run for 7 and first tested by the run for
        // 8.
        if (!entry.handle || entry.registered >= now) continue;
        bool ready = true;
        if (entry.waiter->ready) {
            try {
                ready = entry.waiter->ready();
            } catch (...) {
                // ready is still true here, so the coroutine resumes and rethrows the failure at
                // its co_await.
                entry.waiter->failure = std::current_exception();
            }
        }
        if (!ready) continue;
        // Cleared before resuming, as the waiter lives in the coroutine's frame and may be gone
        // afterwards; the empty handle also marks the entry for removal.
        entries[i].handle = {};
        resumedAny = true;
        entry.handle.resume();
    }
    if (resumedAny) std::erase_if(entries, [](const Entry& entry) { return !entry.handle; });
}

}  // namespace

void AddFrameWaiter(Waiter& waiter, std::coroutine_handle<> handle) {
    Waiting().frame.push_back({&waiter, handle, Time::frameCount()});
}

void AddPhysicsWaiter(Waiter& waiter, std::coroutine_handle<> handle) {
    Waiting().physics.push_back({&waiter, handle, Time::physicsStepCount()});
}

void RunFrameWaiters(int frame) { Run(Waiting().frame, frame); }

void RunPhysicsWaiters(int step) { Run(Waiting().physics, step); }

bool CancelWaiters() {
    auto& lists = Waiting();
    // Taken out of the shared lists first, so a coroutine that waits again while being resumed
    // does not alter the vector being walked. Unless shutting down is set, such a new wait stays
    // registered after this call.
    std::vector<Entry> entries = std::move(lists.frame);
    lists.frame.clear();
    entries.insert(entries.end(), lists.physics.begin(), lists.physics.end());
    lists.physics.clear();
    for (auto& entry : entries) {
        entry.waiter->failure = std::make_exception_ptr(TaskCanceledError());
        entry.handle.resume();
    }
    return !entries.empty();
}

void SetShuttingDown(bool shuttingDown) { Waiting().shuttingDown = shuttingDown; }
bool ShuttingDown() { return Waiting().shuttingDown; }

}  // namespace Platform::Detail
