#pragma once
// For software renderers: texture regions stretched (bilinear) to the size they are drawn at and
// multiplied by the colour they are tinted with, each kept as its own SDL texture while it is
// drawn every frame. SDL's software renderer would stretch through a new temporary surface on
// every copy, and blends a colour-modulated copy on a slow path; with these a frame only blends.

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include "Platform/Render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace Platform::Render {

// An uploaded texture and whether all its pixels are opaque (then it may be drawn without blending).
struct UploadedTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

// Uploads the surface as ARGB8888 (the format SDL's blitters are fastest with), or when it is opaque
// in its window's format if that has no alpha; null texture on failure.
UploadedTexture UploadSurface(SDL_Renderer* renderer, SDL_Surface* surface);

class StretchedCopies {
public:
    explicit StretchedCopies(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~StretchedCopies();
    StretchedCopies(const StretchedCopies&) = delete;
    StretchedCopies& operator=(const StretchedCopies&) = delete;

    // The region of the texture stretched to w x h, its colour multiplied by tint's (whose alpha
    // is left to the copy); null texture when it cannot be made.
    UploadedTexture Get(const std::shared_ptr<Texture>& source, SDL_Rect region, int w, int h, SDL_Color tint);
    // Forgets the copies not asked for since the last call.
    void DropUnused();

private:
    using Key = std::tuple<std::uint64_t, int, int, int, int, int, int, std::uint32_t>;  // id, region, size, tint
    struct Entry {
        UploadedTexture copy;
        bool used = true;
    };
    SDL_Renderer* mRenderer;
    std::map<Key, Entry> mCopies;
};

}  // namespace Platform::Render
