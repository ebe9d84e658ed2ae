#pragma once
// Scales a screen-space canvas from its reference resolution to the screen: matchWidthOrHeight
// 0 follows the screen's width, 1 its height, values between blend the two (logarithmically).

#include "Platform/Base/Math.h"
#include "Platform/Engine/Component.h"

namespace Platform::Ui {

class CanvasScaler : public Component {
public:
    Float2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;

    // Screen pixels per canvas unit.
    float ScaleFor(Int2 screen) const;
};

}  // namespace Platform::Ui
