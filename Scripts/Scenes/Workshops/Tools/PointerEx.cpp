#include "Scripts/Scenes/Workshops/Tools/PointerEx.h"

#include "Platform/Render/Camera.h"

namespace Scenes::Workshops::Tools {

std::optional<Float3> PointerEx::ToLocal(const Platform::GameObject& object, Float2 screen) {
    auto* camera = Platform::Render::Camera::main();
    if (!camera) return std::nullopt;
    Float3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    Float3 origin = object.position();
    Float3 scale = object.lossyScale();
    auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
    return Float3{divide(world.x - origin.x, scale.x), divide(world.y - origin.y, scale.y),
                  divide(world.z - origin.z, scale.z)};
}

}  // namespace Scenes::Workshops::Tools
