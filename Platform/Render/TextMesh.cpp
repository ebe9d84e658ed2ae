/*
 * Renders the string at the pixel size it will have on screen, then adds it as a tinted quad
 * centred on the object.
 */
#include "Platform/Render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Render/Font.h"

namespace Platform::Render {

void TextMesh::Draw(const DrawContext& context, const std::optional<SDL_Rect>& clip) {
    if (text.empty() || color.a <= 0) return;
    GameObject& object = gameObject();
    float pixels = fontSize * object.lossyScale().y * context.pixelsPerUnit();
    // The clamp limits the bitmap, not the text's world size, as k below makes up the difference:
    // at 600 pixels the font renders at 256 and k stretches it by 600 / 256.
    int pixelSize = std::clamp(int(std::lround(pixels)), 4, 256);
    auto texture = Font::Default()->Render(text, pixelSize);
    if (!texture) return;
    // drawn at the rendered pixel size, so glyphs stay sharp
    float k = pixels / float(pixelSize) / context.pixelsPerUnit();
    Float2 half{float(texture->width()) * k / 2, float(texture->height()) * k / 2};
    Float2 at = object.position().xy();
    context.AddRect(texture, clip, {at - half, at + half}, {}, color);
}

}  // namespace Platform::Render
