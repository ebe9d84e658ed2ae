/*
 * Builds sprites from a texture region, or from a whole image file with the pivot at its centre.
 */
#include "Platform/Render/Sprite.h"

#include <algorithm>

#include <SDL_surface.h>

namespace Platform::Render {

// The lower bound on pixelsPerUnit keeps size() from dividing by zero or giving negative sizes.
Sprite::Sprite(std::shared_ptr<Texture> texture, SDL_Rect rect, float pixelsPerUnit, Float2 pivot, SpriteBorder border)
    : mTexture(std::move(texture)), mRect(rect), mPixelsPerUnit(std::max(pixelsPerUnit, 0.0001f)), mPivot(pivot),
      mBorder(border) {}

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& path, float pixelsPerUnit, SpriteBorder border) {
    auto texture = Texture::Load(path);
    if (!texture) return nullptr;
    // The size has to be read here, before the texture pointer is moved into the sprite.
    SDL_Rect rect{0, 0, texture->width(), texture->height()};
    return std::make_shared<Sprite>(std::move(texture), rect, pixelsPerUnit, Float2{0.5f, 0.5f}, border);
}

}  // namespace Platform::Render
