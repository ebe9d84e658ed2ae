#pragma once
// An orthographic camera: it sees orthographicSize world units above and below its
// position's centre, and as far sideways as the screen's aspect gives.

#include "Platform/Engine/Component.h"

namespace Platform::Render {

class Camera : public Component {
public:
    float orthographicSize = 5;
};

}  // namespace Platform::Render
