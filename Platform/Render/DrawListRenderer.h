#pragma once
// Draws a DrawList on an SDL renderer with SDL_RenderGeometry, one call per batch. On a software
// renderer plain quads are copied instead (SDL's blitters are far faster than its triangle
// rasteriser), stretched ones from copies kept at their drawn size, opaque ones without blending.
// Keeps an uploaded copy of every texture it has drawn until that texture is freed.

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "Platform/Render/DrawList.h"
#include "Platform/Render/StretchedCopies.h"

struct SDL_Renderer;

namespace Platform::Render {

class DrawListRenderer {
public:
    explicit DrawListRenderer(SDL_Renderer* renderer);
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // Clears to the colour, then draws the list.
    void Draw(const DrawList& list, Color clear);

private:
    bool Submit(const DrawList& list, const DrawBatch& batch);
    bool Geometry(const UploadedTexture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    bool Copy(const std::shared_ptr<Texture>& source, const UploadedTexture* texture, const DrawQuad& quad);
    const UploadedTexture* Upload(const std::shared_ptr<Texture>& texture);
    void DropFreedTextures();

    struct Uploaded {
        std::weak_ptr<Texture> source;
        UploadedTexture texture;
    };
    SDL_Renderer* mRenderer;
    bool mSoftware = false;
    Int2 mOutput{};  // pixels
    std::unordered_map<std::uint64_t, Uploaded> mTextures;
    StretchedCopies mStretched;
};

}  // namespace Platform::Render
