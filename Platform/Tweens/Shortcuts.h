#pragma once
// Tweens of engine values, with the object as the tween's target (found and killed by it).
// Snapping rounds every written value to whole numbers.

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tweens/Tween.h"
#include "Platform/Ui/CanvasGroup.h"

namespace Platform {

std::shared_ptr<Tween> TweenSize(Render::SpriteRenderer& renderer, Float2 end, float duration, bool snapping = false);
std::shared_ptr<Tween> TweenScale(GameObject& object, Float3 end, float duration);
std::shared_ptr<Tween> TweenAlpha(Ui::CanvasGroup& group, float end, float duration, bool snapping = false);
std::shared_ptr<Tween> TweenOrthographicSize(Render::Camera& camera, float end, float duration);

}  // namespace Platform
