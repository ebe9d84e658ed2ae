#pragma once
// Pointer points in an object's own space.

#include <optional>

#include "Platform/Engine/GameObject.h"
#include "Platform/Base/Math.h"

namespace Scenes::Workshops::Tools {

class PointerEx {
public:
    // The screen point (pixels, z 0) as a world point of the main camera, then in the object's
    // local space; none without a camera.
    static std::optional<Float3> ToLocal(const Platform::GameObject& object, Float2 screen);
};

}  // namespace Scenes::Workshops::Tools
