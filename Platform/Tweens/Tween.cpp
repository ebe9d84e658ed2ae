/*
 * Keeps the running tweens in one shared list that UpdateTweens advances. Create appends to it;
 * Advance adds time, eases it and calls the setter. The end of the duration, a dead target or Kill
 * leads to Complete, which resumes the awaiting coroutines. A completed tween stays listed until
 * the sweep at the end of UpdateTweens or until KillAllTweens empties the list.
 */
#include "Platform/Tweens/Tween.h"

#include <algorithm>

#include "Platform/Base/Debug.h"
#include "Platform/Engine/Time.h"
#include "Platform/Tasks/Scheduler.h"
#include "Platform/Tasks/Task.h"

namespace Platform {

namespace {

std::vector<std::shared_ptr<Tween>>& Running() {
    static std::vector<std::shared_ptr<Tween>> tweens;
    return tweens;
}

// Fast at first and slow at the end: t = 0.5 gives 0.75.
float OutQuad(float t) { return t * (2 - t); }

}  // namespace

std::shared_ptr<Tween> Tween::Create(float duration, std::function<void(float)> apply, const Object* target) {
    std::shared_ptr<Tween> tween(new Tween());
    tween->mDuration = std::max(0.0f, duration);
    tween->mCreatedFrame = Time::frameCount();
    tween->mApply = std::move(apply);
    // Kept apart from the weak pointer, which locks to nothing both without a target and after its
    // death.
    tween->mHasTarget = target != nullptr;
    if (target) tween->mTarget = target->weak_from_this();
    Running().push_back(tween);
    return tween;
}

std::shared_ptr<const Object> Tween::target() const {
    auto target = mTarget.lock();
    return target && target->IsAlive() ? target : nullptr;
}

void Tween::Advance(double delta) {
    // Held for the update, so the setter may use the target.
    auto target = this->target();
    if (mHasTarget && !target) return Complete();
    mElapsed += delta;
    // The ease rounds to 1 a little before the end: that update is the last, so whoever awaits
    // the tween sees it complete in the frame that shows its end value.
    float progress = mElapsed >= mDuration - 1e-6 ? 1.0f : OutQuad(static_cast<float>(mElapsed / mDuration));
    bool finished = progress >= 1.0f;
    try {
        mApply(progress);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    if (finished) Complete();
}

void Tween::Kill() {
    if (!mComplete) Complete();
}

void Tween::Complete() {
    mComplete = true;
    // Taken out first because a resumed coroutine may run arbitrary code; mComplete is already
    // set, so awaiting this tween again does not suspend.
    auto awaiters = std::move(mAwaiters);
    mAwaiters.clear();
    for (auto handle : awaiters) handle.resume();
}

bool Tween::Awaiter::await_ready() const noexcept { return tween->mComplete || Detail::ShuttingDown(); }

void Tween::Awaiter::await_resume() const {
    // An unfinished tween gets here when shutdown made await_ready true.
    if (!tween->mComplete) throw TaskCanceledError();
}

std::vector<std::shared_ptr<Tween>> Tweens::Find(const Object& target) {
    std::vector<std::shared_ptr<Tween>> found;
    for (auto& tween : Running())
        if (!tween->IsComplete() && tween->target().get() == &target) found.push_back(tween);
    return found;
}

int Tweens::Kill(const Object& target) {
    auto found = Find(target);
    for (auto& tween : found) tween->Kill();
    return static_cast<int>(found.size());
}

namespace Detail {

void UpdateTweens(double delta, int frame) {
    auto& running = Running();
    // Setters and awaiters may append tweens during the loop, so the count is fixed, access is by
    // index and the current tween is held by its own pointer.
    std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto tween = running[i];
        if (!tween->IsComplete() && tween->createdFrame() < frame) tween->Advance(delta);
    }
    std::erase_if(running, [](auto& tween) { return tween->IsComplete(); });
}

bool KillAllTweens() {
    // Tweens created by awaiters resumed below land in the emptied list and survive this pass.
    auto running = std::move(Running());
    Running().clear();
    for (auto& tween : running) tween->Kill();
    return !running.empty();
}

}  // namespace Detail

}  // namespace Platform
