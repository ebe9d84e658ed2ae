/*
 * Builds tweens over single engine values. Each function copies the current value as the start and
 * hands Tween::Create a setter that holds the object by reference and writes a Mix of start and
 * end. The same object goes along as the tween's target, which ties the captured reference to its
 * lifetime.
 */
#include "Platform/Tweens/Shortcuts.h"

#include <cmath>

namespace Platform {

namespace {
float Mix(float from, float to, float p, bool snapping) {
    // Weighing both ends gives exactly `to` at p = 1 for finite values. Rounding takes halves away
    // from zero, so a snapped alpha from 0 to 1 jumps to 1 once p reaches 0.5.
    float value = from * (1 - p) + to * p;
    return snapping ? std::round(value) : value;
}
}  // namespace

// The setters write through references: a tween only updates while its target is alive.

std::shared_ptr<Tween> TweenSize(Render::SpriteRenderer& renderer, Float2 end, float duration, bool snapping) {
    Float2 start = renderer.size;
    return Tween::Create(
        duration,
        [&renderer, start, end, snapping](float p) {
            renderer.size = {Mix(start.x, end.x, p, snapping), Mix(start.y, end.y, p, snapping)};
        },
        &renderer);
}

std::shared_ptr<Tween> TweenScale(GameObject& object, Float3 end, float duration) {
    Float3 start = object.localScale;
    return Tween::Create(
        duration,
        [&object, start, end](float p) {
            object.localScale = {Mix(start.x, end.x, p, false), Mix(start.y, end.y, p, false),
                                 Mix(start.z, end.z, p, false)};
        },
        &object);
}

std::shared_ptr<Tween> TweenAlpha(Ui::CanvasGroup& group, float end, float duration, bool snapping) {
    float start = group.alpha;
    return Tween::Create(
        duration, [&group, start, end, snapping](float p) { group.alpha = Mix(start, end, p, snapping); }, &group);
}

std::shared_ptr<Tween> TweenOrthographicSize(Render::Camera& camera, float end, float duration) {
    float start = camera.orthographicSize;
    return Tween::Create(
        duration, [&camera, start, end](float p) { camera.orthographicSize = Mix(start, end, p, false); }, &camera);
}

}  // namespace Platform
