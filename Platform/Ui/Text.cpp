/*
 * Renders the label into a texture at its final pixel size and adds it to the draw list as one
 * quad, placed by the rectangle's latest layout.
 */
#include "Platform/Ui/Text.h"

#include <algorithm>
#include <cmath>

#include "Platform/Render/Font.h"

namespace Platform::Ui {

void Text::DrawUi(Render::DrawList& list, const RectTransform& rect, float alpha, Int2 screen) {
    if (text.empty() || color.a * alpha <= 0) return;
    // Size 28 at scale 1.5 gives 42 pixels; the clamp bounds very small and very large scales.
    int pixelSize = std::clamp(int(std::lround(fontSize * rect.scaleFactor())), 4, 256);
    auto texture = Render::Font::Default()->Render(text, pixelSize);
    if (!texture) return;
    const ScreenRect& r = rect.screenRect();
    float w = float(texture->width()), h = float(texture->height());
    float x = alignment == EAlignment::Left    ? r.min.x
              : alignment == EAlignment::Right ? r.max.x - w
                                               : (r.min.x + r.max.x - w) / 2;
    // On a screen 600 high, a rectangle from y 100 to 200 and a texture 40 high give 430.
    float top = float(screen.y) - (r.min.y + r.max.y + h) / 2;  // vertically centred, in top-left pixels
    list.AddQuad(texture, std::nullopt, {std::round(x), std::round(top), w, h}, {},
                 {color.r, color.g, color.b, color.a * alpha});
}

}  // namespace Platform::Ui
