#pragma once
// A region of a texture drawn as a sprite: pixels per unit, pivot (0..1 of the region,
// from its bottom left) and slicing borders in pixels (left, bottom, right, top).

#include <filesystem>
#include <memory>

#include <SDL_rect.h>

#include "Platform/Base/Math.h"
#include "Platform/Render/Texture.h"

namespace Platform::Render {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, SDL_Rect rect, float pixelsPerUnit = 100, Float2 pivot = {0.5f, 0.5f},
           SpriteBorder border = {});
    // The whole image as one sprite; null when it cannot be read.
    static std::shared_ptr<Sprite> Load(const std::filesystem::path& path, float pixelsPerUnit = 100,
                                        SpriteBorder border = {});

    const std::shared_ptr<Texture>& texture() const { return mTexture; }
    const SDL_Rect& rect() const { return mRect; }
    float pixelsPerUnit() const { return mPixelsPerUnit; }
    Float2 pivot() const { return mPivot; }
    const SpriteBorder& border() const { return mBorder; }
    // The region's size in world units.
    Float2 size() const { return {float(mRect.w) / mPixelsPerUnit, float(mRect.h) / mPixelsPerUnit}; }

private:
    std::shared_ptr<Texture> mTexture;
    SDL_Rect mRect;
    float mPixelsPerUnit;
    Float2 mPivot;
    SpriteBorder mBorder;
};

}  // namespace Platform::Render
