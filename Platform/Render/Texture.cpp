/*
 * Wraps an SDL surface as a texture with a fixed pixel format and its own id. Both factories hand
 * their surface to the constructor, which ends with a usable RGBA32 surface even from null,
 * provided the fallback allocation succeeds.
 */
#include "Platform/Render/Texture.h"

#include <atomic>

#include <SDL.h>
#include <SDL_image.h>

#include "Platform/Base/Debug.h"

namespace Platform::Render {

namespace {
std::atomic<std::uint64_t> sNextId{1};
}

// The atomic post-increment gives distinct ids, starting at 1, even when textures are made on
// several threads.
Texture::Texture(SDL_Surface* surface) : mSurface(surface), mId(sNextId++) {
    if (mSurface && mSurface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(mSurface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(mSurface);
        mSurface = converted;
    }
    // Reached for a null argument or a failed conversion; a single transparent pixel stands in,
    // because width() and height() dereference the surface unchecked.
    if (!mSurface) mSurface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
}

Texture::~Texture() { SDL_FreeSurface(mSurface); }

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& path) {
    SDL_Surface* surface = IMG_Load(path.string().c_str());
    if (!surface) {
        Debug::LogError("Cannot read image " + path.filename().string() + ": " + SDL_GetError());
        return nullptr;
    }
    return std::make_shared<Texture>(surface);
}

std::shared_ptr<Texture> Texture::Solid(int w, int h, std::uint32_t rgba) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        // The red byte is the highest: 0xFF0000FF fills with opaque red.
        SDL_FillRect(surface, nullptr,
                     SDL_MapRGBA(surface->format, Uint8(rgba >> 24), Uint8(rgba >> 16), Uint8(rgba >> 8), Uint8(rgba)));
    }
    return std::make_shared<Texture>(surface);
}

int Texture::width() const { return mSurface->w; }
int Texture::height() const { return mSurface->h; }

}  // namespace Platform::Render
