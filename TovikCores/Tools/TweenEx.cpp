/*
 * Forwards both calls unchanged to the tween library's functions of the same names. The Platform::
 * qualifier matters: an unqualified name would find the member itself and recurse.
 */
#include "TovikCores/Tools/TweenEx.h"

#include "Platform/Tweens/Shortcuts.h"

namespace TovikCores::Tools {

std::shared_ptr<Platform::Tween> TweenEx::TweenSize(Platform::Render::SpriteRenderer& renderer, Float2 endSize,
                                                    float duration, bool snapping) {
    return Platform::TweenSize(renderer, endSize, duration, snapping);
}

std::shared_ptr<Platform::Tween> TweenEx::TweenAlpha(Platform::Ui::CanvasGroup& group, float endAlpha, float duration,
                                                     bool snapping) {
    return Platform::TweenAlpha(group, endAlpha, duration, snapping);
}

}  // namespace TovikCores::Tools
