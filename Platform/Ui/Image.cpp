/*
 * Draws an image in one of three ways: through its material's shader, as a plain rectangle, or as
 * a sprite. All three use the same pixel area and a tint that combines the image's colour with the
 * alpha passed in.
 */
#include "Platform/Ui/Image.h"

#include "Platform/Render/DrawContext.h"
#include "Platform/Render/Shader.h"

namespace Platform::Ui {

void Image::DrawUi(Render::DrawList& list, const RectTransform& rect, float alpha, Int2 screen) {
    Color tint{color.r, color.g, color.b, color.a * alpha};
    // Fully faded images add nothing to the draw list.
    if (tint.a <= 0) return;
    // one world unit is one pixel, y up: the UI's own coordinates
    Render::DrawContext pixels(list, {float(screen.x) / 2, float(screen.y) / 2}, float(screen.y) / 2, screen);
    Render::WorldRect area{rect.screenRect().min, rect.screenRect().max};
    if (material && material->shader != "Default") {
        // An unknown shader name falls through to the sprite or plain colour below.
        if (const Render::Shader* shader = Render::Shaders::Find(material->shader)) {
            Render::Mesh mesh;
            (*shader)(area, *material, mesh);
            std::vector<SDL_Vertex> vertices;
            for (const auto& v : mesh.vertices) {
                Float2 p = pixels.ToPixel(v.position);
                // Multiplied per channel: vertex alpha 0.5 with tint alpha 0.4 gives 0.2.
                Color c{v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a};
                vertices.push_back({{p.x, p.y}, Render::ToSdlColor(c), {v.uv.x, v.uv.y}});
            }
            // Both index lists refer to the same vertices; the untextured triangles are added
            // first.
            if (!mesh.plainIndices.empty()) list.Add(nullptr, std::nullopt, vertices, mesh.plainIndices);
            list.Add(material->GetTexture("_MainTex"), std::nullopt, vertices, mesh.indices);
            return;
        }
    }
    if (!sprite) {
        pixels.AddRect(nullptr, std::nullopt, area, {}, tint);
        return;
    }
    auto mode = type == EType::Sliced ? Render::DrawContext::EMode::Sliced : Render::DrawContext::EMode::Simple;
    pixels.AddSprite(*sprite, mode, area, tint, std::nullopt, rect.scaleFactor());
}

}  // namespace Platform::Ui
