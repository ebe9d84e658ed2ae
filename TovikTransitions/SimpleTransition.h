#pragma once
// The transition drawn by a full-screen mask image whose material reads "_Progress"
// (1 covers the screen, 0 uncovers it).

#include "Platform/Ui/Image.h"
#include "TovikTransitions/BaseTransition.h"

namespace TovikTransitions {

class SimpleTransition : public BaseTransition {
public:
    static const int MatProgress;

    Platform::Handle<Platform::Ui::Image> mask;
    // The progress SetDirty applies: true for 1, false for 0.
    bool initMask = false;

    void SetDirty();

protected:
    void BeginTransition() override;
    void SetProgress(float progress) override;
    void EndTransition() override;
};

}  // namespace TovikTransitions
