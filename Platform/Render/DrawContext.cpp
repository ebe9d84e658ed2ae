/*
 * Converts world rectangles and sprites into pixel quads on a draw list. ToPixel holds the mapping
 * that the clips and quads share; AddSprite splits a sprite into one or more world rectangles with
 * matching uv and passes each to AddRect, which rounds it to pixels and appends it to the list.
 */
#include "Platform/Render/DrawContext.h"

#include <algorithm>
#include <cmath>

namespace Platform::Render {

// A 600-pixel-high screen with orthographicSize 5 gives 60 pixels per unit. The lower bounds keep
// the scale finite and positive for a screen without height or a size of zero or less.
DrawContext::DrawContext(DrawList& list, Float2 centre, float orthographicSize, Int2 screen)
    : mList(&list), mCentre(centre),
      mPixelsPerUnit(float(std::max(screen.y, 1)) / (2 * std::max(orthographicSize, 0.0001f))),
      mHalfScreen{float(screen.x) / 2, float(screen.y) / 2} {}

Float2 DrawContext::ToPixel(Float2 world) const {
    // World y points up and pixel y down, so y is subtracted here while x is added.
    return {mHalfScreen.x + (world.x - mCentre.x) * mPixelsPerUnit,
            mHalfScreen.y - (world.y - mCentre.y) * mPixelsPerUnit};
}

SDL_Rect DrawContext::ClipOf(const WorldRect& rect) const {
    // The y flip turns the rectangle's min into the lower pixel corner, hence the sorting below.
    // Rounding the corners and not the size lets adjoining clips share an edge.
    Float2 a = ToPixel(rect.min), b = ToPixel(rect.max);
    int x0 = int(std::lround(std::min(a.x, b.x))), y0 = int(std::lround(std::min(a.y, b.y)));
    int x1 = int(std::lround(std::max(a.x, b.x))), y1 = int(std::lround(std::max(a.y, b.y)));
    return {x0, y0, x1 - x0, y1 - y0};
}

void DrawContext::AddRect(const std::shared_ptr<Texture>& texture, const std::optional<SDL_Rect>& clip,
                          WorldRect rect, UvRect uv, Color color) const {
    // Whole pixels: neighbouring quads then share their edges exactly (SDL's software renderer
    // rounds each one's rectangle on its own, which leaves one-pixel gaps between fractional ones).
    Float2 topLeft = ToPixel({rect.min.x, rect.max.y});
    Float2 bottomRight = ToPixel({rect.max.x, rect.min.y});
    topLeft = {std::round(topLeft.x), std::round(topLeft.y)};
    bottomRight = {std::round(bottomRight.x), std::round(bottomRight.y)};
    mList->AddQuad(texture, clip, {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y}, uv,
                   color);
}

void DrawContext::AddSprite(const Sprite& sprite, EMode mode, WorldRect rect, Color color,
                            const std::optional<SDL_Rect>& clip, float unitsPerPixel) const {
    const SDL_Rect& r = sprite.rect();
    float tw = float(sprite.texture()->width()), th = float(sprite.texture()->height());
    // uv of a region given in pixels of the sprite's rect, measured from its bottom left
    auto uvOf = [&](float x0, float y0, float x1, float y1) {
        // v grows downwards while y0 and y1 count up from the rect's bottom, so y1 gives the top
        // v. For a rect with y 10 and h 20, the region from 0 to 5 covers texture rows 25 to 30.
        return UvRect{(float(r.x) + x0) / tw, (float(r.y) + float(r.h) - y1) / th, (float(r.x) + x1) / tw,
                      (float(r.y) + float(r.h) - y0) / th};
    };
    float ppu = unitsPerPixel > 0 ? 1 / unitsPerPixel : sprite.pixelsPerUnit();
    if (mode == EMode::Simple) {
        AddRect(sprite.texture(), clip, rect, uvOf(0, 0, float(r.w), float(r.h)), color);
        return;
    }
    if (mode == EMode::Tiled) {
        Float2 tile{float(r.w) / ppu, float(r.h) / ppu};
        // The small margin stops accumulated float error from adding a sliver of a tile at the far
        // edge.
        for (float y = rect.min.y; y < rect.max.y - 1e-4f; y += tile.y) {
            for (float x = rect.min.x; x < rect.max.x - 1e-4f; x += tile.x) {
                // The last tile is cut at the rectangle's edge and its uv by the same share: a
                // width of 1 with tiles of 0.4 gives 0.4, 0.4 and 0.2, the last showing the
                // sprite's left half.
                float x1 = std::min(x + tile.x, rect.max.x), y1 = std::min(y + tile.y, rect.max.y);
                AddRect(sprite.texture(), clip, {{x, y}, {x1, y1}}, uvOf(0, 0, (x1 - x) * ppu, (y1 - y) * ppu), color);
            }
        }
        return;
    }
    // Sliced: corners keep their size (shrunk evenly when the rectangle is smaller), edges stretch.
    const SpriteBorder& b = sprite.border();
    float w = rect.max.x - rect.min.x, h = rect.max.y - rect.min.y;
    // Borders of 10 + 10 pixels at 100 pixels per unit need 0.2 units; a rectangle 0.1 wide gives
    // kx = 0.5. The lower bound avoids dividing by zero for a sprite without borders.
    float kx = std::min(1.0f, w * ppu / std::max(b.left + b.right, 1e-4f));
    float ky = std::min(1.0f, h * ppu / std::max(b.bottom + b.top, 1e-4f));
    const float px[4] = {0, b.left, float(r.w) - b.right, float(r.w)};
    const float py[4] = {0, b.bottom, float(r.h) - b.top, float(r.h)};
    // Only the world positions shrink with kx and ky; the pixel cuts above stay whole, so a
    // shrunken corner still shows its full picture.
    const float wx[4] = {rect.min.x, rect.min.x + b.left * kx / ppu, rect.max.x - b.right * kx / ppu, rect.max.x};
    const float wy[4] = {rect.min.y, rect.min.y + b.bottom * ky / ppu, rect.max.y - b.top * ky / ppu, rect.max.y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // A missing border, or a centre squeezed out by shrunken corners, leaves a cell
            // without area.
            if (wx[i + 1] - wx[i] <= 0 || wy[j + 1] - wy[j] <= 0) continue;
            AddRect(sprite.texture(), clip, {{wx[i], wy[j]}, {wx[i + 1], wy[j + 1]}},
                    uvOf(px[i], py[j], px[i + 1], py[j + 1]), color);
        }
    }
}

}  // namespace Platform::Render
