#pragma once
// Tweens with the animated component as their target, so they can be found and killed by it.

#include <memory>

#include "Platform/Base/Math.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tweens/Tween.h"
#include "Platform/Ui/CanvasGroup.h"

namespace TovikCores::Tools {

class TweenEx {
public:
    // The renderer's drawn size from its current value to endSize.
    static std::shared_ptr<Platform::Tween> TweenSize(Platform::Render::SpriteRenderer& renderer, Float2 endSize,
                                                      float duration, bool snapping = false);
    // The group's alpha from its current value to endAlpha.
    static std::shared_ptr<Platform::Tween> TweenAlpha(Platform::Ui::CanvasGroup& group, float endAlpha, float duration,
                                                       bool snapping = false);
};

}  // namespace TovikCores::Tools
