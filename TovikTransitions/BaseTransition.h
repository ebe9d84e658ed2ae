#pragma once
// The full-screen scene transition: animates progress between 0 (uncovered) and 1 (covered).
// A scene singleton kept across scene loads; subclasses supply the look.

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Tasks/Task.h"

namespace TovikTransitions {

class BaseTransition : public Platform::Component {
public:
    // The live transition, or none.
    static std::shared_ptr<BaseTransition> Instance() { return sInstance.Get(); }

    // A full cover plus a full uncover, in seconds.
    float duration = 1;

    float progress() const { return mProgress; }

    // Covers: tweens progress to 1 over the distance left times half the duration.
    Platform::Task<void> Enter();
    // Uncovers: the same towards 0.
    Platform::Task<void> Exit();

protected:
    void Awake() override;

    virtual void BeginTransition() {}
    virtual void SetProgress(float progress) { mProgress = progress; }
    virtual void EndTransition() {}

private:
    Platform::Task<void> TweenTo(float end);

    static Platform::Handle<BaseTransition> sInstance;
    float mProgress = 1;
};

}  // namespace TovikTransitions
