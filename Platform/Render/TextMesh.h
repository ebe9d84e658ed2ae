#pragma once
// Text in the world, centred on its object: fontSize is the line height in world units.

#include <string>

#include "Platform/Render/Renderer.h"

namespace Platform::Render {

class TextMesh : public Renderer {
public:
    std::string text;
    float fontSize = 0.5f;
    Color color{1, 1, 1, 1};

    void Draw(const DrawContext& context, const std::optional<SDL_Rect>& clip) override;
};

}  // namespace Platform::Render
