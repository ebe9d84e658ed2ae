#pragma once
// Tweens: a value animated from its value at creation to an end value over a duration on the
// frame clock, with the out-quad ease. Tweens update in the frame's tween stage, in creation
// order (the later update wins), first in the frame after the one that created them.
// - Only the last update writes exactly the end value; a zero-length tween updates once with it.
// - A tween with a target completes, without writing, once its target is dead.
// - Completing or killing a tween resumes its awaiters (co_await tween).

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Tasks/Task.h"

namespace Platform {

class Tween {
public:
    // apply gets the eased progress, 0 to 1 (exactly 1 at the end).
    static std::shared_ptr<Tween> Create(float duration, std::function<void(float progress)> apply,
                                         const Object* target = nullptr);

    bool IsComplete() const { return mComplete; }
    int createdFrame() const { return mCreatedFrame; }
    // The live target, or none (also for a tween without one).
    std::shared_ptr<const Object> target() const;
    // Stops the tween where it is and resumes its awaiters; nothing when it is complete.
    void Kill();

    struct Awaiter {
        std::shared_ptr<Tween> tween;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> handle) { tween->mAwaiters.push_back(handle); }
        void await_resume() const;
    };

    // Engine internals: one update of the tween stage.
    void Advance(double delta);

private:
    Tween() = default;
    void Complete();

    double mDuration = 0;
    double mElapsed = 0;
    int mCreatedFrame = 0;
    std::function<void(float)> mApply;
    bool mHasTarget = false;
    std::weak_ptr<const Object> mTarget;
    bool mComplete = false;
    std::vector<std::coroutine_handle<>> mAwaiters;
};

inline Tween::Awaiter operator co_await(const std::shared_ptr<Tween>& tween) { return {tween}; }

// A float tween from `from` to `to` that hands every value to setter (named first when it
// owns what it captures, see Platform/Tasks/Awaitables.h).
template <typename Setter>
std::shared_ptr<Tween> TweenFloat(float from, float to, float duration, Setter&& setter, const Object* target = nullptr) {
    static_assert(SafeInCoAwait<Setter>, "name this setter first: it owns what it captures");
    return Tween::Create(
        duration, [from, to, setter = std::forward<Setter>(setter)](float p) { setter(from * (1 - p) + to * p); },
        target);
}

class Tweens {
public:
    // The running tweens of target, in creation order.
    static std::vector<std::shared_ptr<Tween>> Find(const Object& target);
    // Kills every running tween of target; how many there were.
    static int Kill(const Object& target);
};

namespace Detail {
void UpdateTweens(double delta, int frame);
// Kills every tween; whether there was any.
bool KillAllTweens();
}  // namespace Detail

}  // namespace Platform
