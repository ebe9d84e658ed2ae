#pragma once
// Clips the renderers marked as masked to its world rectangle: size world units (times the
// object's scale) centred on its object. The first active mask in hierarchy order counts.

#include "Platform/Base/Math.h"
#include "Platform/Engine/Component.h"

namespace Platform::Render {

class SpriteMask : public Component {
public:
    Float2 size{1, 1};

    SpriteMask* AsSpriteMask() override { return this; }
};

}  // namespace Platform::Render
