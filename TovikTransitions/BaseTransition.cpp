/*
 * Runs both directions through one tween that starts from the current progress, so a change of
 * direction continues without a jump. The virtual hooks bracket it: begin, a SetProgress per tween
 * value, then end once the tween has been awaited.
 */
#include "TovikTransitions/BaseTransition.h"

#include "Platform/Engine/Singleton.h"
#include "Platform/Tweens/Tween.h"

namespace TovikTransitions {

Platform::Handle<BaseTransition> BaseTransition::sInstance;

void BaseTransition::Awake() { Platform::ClaimSingleton(sInstance, *this); }

Platform::Task<void> BaseTransition::Enter() { co_await TweenTo(1); }

Platform::Task<void> BaseTransition::Exit() { co_await TweenTo(0); }

Platform::Task<void> BaseTransition::TweenTo(float end) {
    BeginTransition();
    float start = mProgress;
    // The distance is made positive for both directions. With duration 1, going from 0.25 to 1
    // takes 0.75 * 1 * 0.5 = 0.375 seconds; starting at the end value takes 0.
    float seconds = (end > start ? end - start : start - end) * duration * 0.5f;
    co_await Platform::TweenFloat(start, end, seconds, [this](float value) { SetProgress(value); }, this);
    EndTransition();
}

}  // namespace TovikTransitions
