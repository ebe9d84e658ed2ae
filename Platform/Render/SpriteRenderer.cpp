/*
 * Places the sprite's rectangle in world units from size, scale and pivot, and leaves slicing,
 * tiling and clipping to the draw context.
 */
#include "Platform/Render/SpriteRenderer.h"

#include "Platform/Engine/GameObject.h"

namespace Platform::Render {

void SpriteRenderer::Draw(const DrawContext& context, const std::optional<SDL_Rect>& clip) {
    if (!sprite || color.a <= 0) return;
    GameObject& object = gameObject();
    Float3 scale = object.lossyScale();
    Float2 drawn{size.x * scale.x, size.y * scale.y};
    Float2 at = object.position().xy();
    // The pivot point lands on the object: at x 5 with a drawn width of 2, a pivot of 0.5 spans 4
    // to 6 and a pivot of 0 spans 5 to 7.
    Float2 min{at.x - drawn.x * sprite->pivot().x, at.y - drawn.y * sprite->pivot().y};
    auto mode = drawMode == EDrawMode::Sliced  ? DrawContext::EMode::Sliced
                : drawMode == EDrawMode::Tiled ? DrawContext::EMode::Tiled
                                               : DrawContext::EMode::Simple;
    context.AddSprite(*sprite, mode, {min, min + drawn}, color, clip);
}

}  // namespace Platform::Render
