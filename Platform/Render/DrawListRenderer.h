#pragma once
// Draws a DrawList on an SDL renderer with SDL_RenderGeometry, one call per batch.
// Keeps an uploaded copy of every texture it has drawn until that texture is freed.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "Platform/Render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform::Render {

class DrawListRenderer {
public:
    explicit DrawListRenderer(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // Clears to the colour, then draws the list.
    void Draw(const DrawList& list, Color clear);

private:
    SDL_Texture* Upload(const std::shared_ptr<Texture>& texture);
    void DropFreedTextures();

    struct Uploaded {
        std::weak_ptr<Texture> source;
        SDL_Texture* texture;
    };
    SDL_Renderer* mRenderer;
    std::unordered_map<std::uint64_t, Uploaded> mTextures;
};

}  // namespace Platform::Render
