/*
 * Goes from screen to world to local space; the main camera is asked for at each call, as it may
 * be absent.
 */
#include "Scripts/Scenes/Workshops/Tools/PointerEx.h"

#include "Platform/Render/Camera.h"

namespace Scenes::Workshops::Tools {

std::optional<Float3> PointerEx::ToLocal(const Platform::GameObject& object, Float2 screen) {
    auto* camera = Platform::Render::Camera::main();
    if (!camera) return std::nullopt;
    return object.InverseTransformPoint(camera->ScreenToWorldPoint({screen.x, screen.y, 0}));
}

}  // namespace Scenes::Workshops::Tools
