#pragma once
// The base of everything drawn in the world. Drawn by sorting order, then hierarchy order.

#include <optional>

#include <SDL_rect.h>

#include "Platform/Engine/Component.h"
#include "Platform/Render/DrawContext.h"

namespace Platform::Render {

class Renderer : public Component {
public:
    int sortingOrder = 0;
    // Clipped to the scene's sprite mask.
    bool masked = false;

    Renderer* AsRenderer() override { return this; }

    // Appends the renderer's triangles; clip is the mask's when masked.
    virtual void Draw(const DrawContext& context, const std::optional<SDL_Rect>& clip) = 0;
};

}  // namespace Platform::Render
