#include "Platform/Render/DrawListRenderer.h"

#include <SDL.h>

#include "Platform/Engine/Debug.h"

namespace Platform::Render {

DrawListRenderer::~DrawListRenderer() {
    for (auto& [id, uploaded] : mTextures) SDL_DestroyTexture(uploaded.texture);
}

void DrawListRenderer::Draw(const DrawList& list, Color clear) {
    DropFreedTextures();
    SDL_Color c = ToSdlColor(clear);
    SDL_SetRenderDrawColor(mRenderer, c.r, c.g, c.b, c.a);
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_RenderClear(mRenderer);
    for (const DrawBatch& batch : list.batches()) {
        SDL_RenderSetClipRect(mRenderer, batch.clip ? &*batch.clip : nullptr);
        SDL_Texture* texture = batch.texture ? Upload(batch.texture) : nullptr;
        if (SDL_RenderGeometry(mRenderer, texture, list.vertices().data() + batch.firstVertex, batch.vertexCount,
                               list.indices().data() + batch.firstIndex, batch.indexCount) != 0) {
            Debug::LogError(std::string("Drawing failed: ") + SDL_GetError());
            break;
        }
    }
    SDL_RenderSetClipRect(mRenderer, nullptr);
}

SDL_Texture* DrawListRenderer::Upload(const std::shared_ptr<Texture>& texture) {
    auto it = mTextures.find(texture->id());
    if (it != mTextures.end()) return it->second.texture;
    SDL_Texture* uploaded = SDL_CreateTextureFromSurface(mRenderer, texture->surface());
    if (!uploaded) {
        Debug::LogError(std::string("Cannot upload texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    // also SDL's faster software path for stretched quads
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    mTextures.emplace(texture->id(), Uploaded{texture, uploaded});
    return uploaded;
}

void DrawListRenderer::DropFreedTextures() {
    for (auto it = mTextures.begin(); it != mTextures.end();) {
        if (it->second.source.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = mTextures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Platform::Render
