/*
 * Replays a draw list on a memory surface through the same DrawListRenderer that takes any SDL
 * renderer, then offers the result for saving or for reading single pixels.
 */
#include "Platform/Render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "Platform/Base/Debug.h"
#include "Platform/Render/DrawListRenderer.h"

namespace Platform::Render {

std::shared_ptr<Texture> Rasterize(const DrawList& list, int width, int height, Color clear) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
        {
            // The inner scope ends the drawer's life before the SDL renderer it was given is
            // destroyed.
            DrawListRenderer drawer(renderer);
            drawer.Draw(list, clear);
        }
        SDL_DestroyRenderer(renderer);
    } else {
        Debug::LogError(std::string("Cannot create the software renderer: ") + SDL_GetError());
    }
    return std::make_shared<Texture>(surface);
}

bool SavePng(const Texture& image, const std::filesystem::path& path) {
    if (IMG_SavePNG(image.surface(), path.string().c_str()) == 0) return true;
    Debug::LogError("Cannot write " + path.filename().string() + ": " + SDL_GetError());
    return false;
}

SDL_Color PixelAt(const Texture& image, int x, int y) {
    const SDL_Surface* s = image.surface();
    // Coordinates outside the image give transparent black instead of reading past the pixels.
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
    // Rows are stepped by pitch, which may be larger than four bytes times the width: with a pitch
    // of 48, pixel (2, 1) starts at byte 56.
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace Platform::Render
