/*
 * Get looks a stretched and tinted region up by its key and, when it is new, stretches it, tints
 * it and sends it through UploadSurface. The textures belong to the cache, so callers may use them
 * but not destroy them. DropUnused is meant to run once per frame after drawing: it clears the
 * marks Get sets and destroys the copies that have none.
 */
#include "Platform/Render/StretchedCopies.h"

#include <SDL.h>

#include "Platform/Base/Debug.h"

namespace Platform::Render {

namespace {

bool Opaque(const SDL_Surface* surface) {
    Uint32 mask = surface->format->Amask;
    // A format without an alpha channel has nothing to test. Otherwise the scan stops at the first
    // pixel whose alpha is not full; it reads 32-bit pixels.
    if (mask == 0) return true;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & mask) != mask) return false;
        }
    }
    return true;
}

// Multiplies the colour of every pixel of an ARGB8888 surface by the tint's.
void Tint(SDL_Surface* surface, SDL_Color tint) {
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            Uint32 p = row[x];
            // Integer division rounds down: a channel of 200 under a tint of 128 becomes 100, and
            // a tint of 255 leaves it as it was. Alpha is carried over below.
            Uint32 r = ((p >> 16) & 0xFF) * tint.r / 255, g = ((p >> 8) & 0xFF) * tint.g / 255, b = (p & 0xFF) * tint.b / 255;
            row[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
        }
    }
}

}  // namespace

// Works on a converted copy, so the given surface is unchanged and still the caller's to free. The
// returned texture is the caller's as well.
UploadedTexture UploadSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    UploadedTexture out;
    if (pixels) {
        out.opaque = Opaque(pixels);
        // opaque pixels in a window's own format are copied as they are
        SDL_Window* window = SDL_RenderGetWindow(renderer);
        // A renderer without a window yields the unknown format, whose zero bytes per pixel fail
        // the test below, so the pixels stay ARGB8888.
        Uint32 target = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
        if (out.opaque && SDL_BYTESPERPIXEL(target) == 4 && !SDL_ISPIXELFORMAT_ALPHA(target)) {
            // If this conversion fails, the ARGB8888 pixels are uploaded instead.
            if (SDL_Surface* own = SDL_ConvertSurfaceFormat(pixels, target, 0)) {
                SDL_FreeSurface(pixels);
                pixels = own;
            }
        }
        out.texture = SDL_CreateTextureFromSurface(renderer, pixels);
        SDL_FreeSurface(pixels);
    }
    if (!out.texture) {
        Debug::LogError(std::string("Cannot upload texture: ") + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    return out;
}

// SDL_DestroyRenderer frees the textures still attached to it, so this object has to be destroyed
// before its renderer.
StretchedCopies::~StretchedCopies() {
    for (auto& [key, entry] : mCopies) {
        if (entry.copy.texture) SDL_DestroyTexture(entry.copy.texture);
    }
}

UploadedTexture StretchedCopies::Get(const std::shared_ptr<Texture>& source, SDL_Rect region, int w, int h,
                                     SDL_Color tint) {
    // The tint's alpha is not part of the key, so a sprite that fades keeps using one copy. A tint
    // of 255, 128, 0 is packed as 0xFF8000.
    Key key{source->id(), region.x, region.y, region.w, region.h, w, h,
            std::uint32_t(tint.r) << 16 | std::uint32_t(tint.g) << 8 | tint.b};
    if (auto it = mCopies.find(key); it != mCopies.end()) {
        it->second.used = true;
        return it->second.copy;
    }
    SDL_Surface* from = source->surface();
    // The stretch needs both surfaces in the same format, hence the source's format here.
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, from->format->format);
    UploadedTexture copy;
    if (stretched && SDL_SoftStretchLinear(from, &region, stretched, nullptr) == 0) {
        bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
        // Tint picks channels by their ARGB8888 positions, so other formats are converted first; a
        // white tint would change nothing and skips both steps.
        if (!white && stretched->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(stretched, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(stretched);
            stretched = argb;
        }
        if (stretched && !white) Tint(stretched, tint);
        if (stretched) copy = UploadSurface(mRenderer, stretched);
    } else {
        Debug::LogError(std::string("Cannot stretch texture: ") + SDL_GetError());
    }
    SDL_FreeSurface(stretched);
    // A failed copy is kept too, with a null texture, so the work and the log line are not
    // repeated while it is still asked for.
    mCopies.emplace(key, Entry{copy});
    return copy;
}

void StretchedCopies::DropUnused() {
    for (auto it = mCopies.begin(); it != mCopies.end();) {
        if (it->second.used) {
            // A copy fetched in frame 1 survives that frame's call with its mark cleared; if frame
            // 2 does not fetch it, the next call destroys it.
            it->second.used = false;
            ++it;
        } else {
            if (it->second.copy.texture) SDL_DestroyTexture(it->second.copy.texture);
            it = mCopies.erase(it);
        }
    }
}

}  // namespace Platform::Render
