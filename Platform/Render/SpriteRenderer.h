#pragma once
// Draws a sprite at its object's position, tinted by color, at size world units (the drawn
// size, separate from the object's scale).

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Platform::Render {

class SpriteRenderer : public Component {
public:
    Float2 size{1, 1};
    Color color{1, 1, 1, 1};
};

}  // namespace Platform::Render
