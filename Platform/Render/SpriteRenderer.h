#pragma once
// Draws a sprite centred on its object by the sprite's pivot, tinted by color, at size world
// units times the object's scale (the drawn size, separate from the scale), simple, sliced
// by the sprite's borders, or tiled.

#include <memory>

#include "Platform/Base/Math.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Sprite.h"

namespace Platform::Render {

class SpriteRenderer : public Renderer {
public:
    enum class EDrawMode { Simple, Sliced, Tiled };

    std::shared_ptr<Sprite> sprite;
    Float2 size{1, 1};
    Color color{1, 1, 1, 1};
    EDrawMode drawMode = EDrawMode::Simple;

    void Draw(const DrawContext& context, const std::optional<SDL_Rect>& clip) override;
};

}  // namespace Platform::Render
