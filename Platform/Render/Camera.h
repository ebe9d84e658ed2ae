#pragma once
// An orthographic camera: it sees orthographicSize world units above and below its
// position's centre, and as far sideways as the screen's aspect gives. Screen points are
// pixels, origin bottom left, y up.

#include "Platform/Base/Math.h"
#include "Platform/Engine/Component.h"

namespace Platform::Render {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.12f, 0.12f, 0.14f, 1};

    Camera* AsCamera() override { return this; }

    // The first enabled camera in hierarchy order, or null.
    static Camera* main();

    // z of the result is the camera's z.
    Float3 ScreenToWorldPoint(Float3 screen) const;
    Float3 WorldToScreenPoint(Float3 world) const;
};

}  // namespace Platform::Render
