#pragma once
// What a renderer draws with: the frame's draw list and the camera's world-to-pixel mapping
// (pixels with the origin top left, as the draw list holds them).

#include <optional>

#include <SDL_rect.h>

#include "Platform/Base/Math.h"
#include "Platform/Render/DrawList.h"
#include "Platform/Render/Sprite.h"

namespace Platform::Render {

// An axis-aligned world rectangle.
struct WorldRect {
    Float2 min, max;
};

class DrawContext {
public:
    // A camera at `centre` seeing orthographicSize units above and below it on a screen of `screen` pixels.
    DrawContext(DrawList& list, Float2 centre, float orthographicSize, Int2 screen);

    DrawList& list() const { return *mList; }
    Float2 ToPixel(Float2 world) const;
    float pixelsPerUnit() const { return mPixelsPerUnit; }
    // The pixel clip of a world rectangle.
    SDL_Rect ClipOf(const WorldRect& rect) const;

    // A textured world rectangle (min to max) with uv of the texture.
    void AddRect(const std::shared_ptr<Texture>& texture, const std::optional<SDL_Rect>& clip, WorldRect rect,
                 UvRect uv, Color color) const;
    // The sprite stretched over the rectangle, simple, sliced by its borders, or tiled.
    // unitsPerPixel: world units of one sprite pixel for borders and tiles (0: 1 / pixels per unit).
    enum class EMode { Simple, Sliced, Tiled };
    void AddSprite(const Sprite& sprite, EMode mode, WorldRect rect, Color color, const std::optional<SDL_Rect>& clip,
                   float unitsPerPixel = 0) const;

private:
    DrawList* mList;
    Float2 mCentre;
    float mPixelsPerUnit;
    Float2 mHalfScreen;
};

}  // namespace Platform::Render
