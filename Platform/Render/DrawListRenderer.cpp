/*
 * Replays a draw list on an SDL renderer, batch by batch. Submit hands a batch to Geometry as a
 * whole, or on a software renderer walks its indices, sends quads to Copy and the rest to Geometry
 * in the original order. Upload caches SDL textures by texture id, and Draw first discards those
 * whose source is gone. Stretched quads take their pixels from a separate cache.
 */
#include "Platform/Render/DrawListRenderer.h"

#include <cmath>

#include <SDL.h>

#include "Platform/Base/Debug.h"

namespace Platform::Render {

namespace {

// The texels a quad's uv covers, when its edges fall on whole texels.
std::optional<SDL_Rect> TexelRegion(const UvRect& uv, int w, int h) {
    // On a texture 64 wide, u = 0.25 gives texel 16 and passes; u = 0.26 gives 16.64, which is
    // 0.36 from a whole texel, so there is no region. The tolerance absorbs the rounding of uv
    // values that were divided by the texture size.
    float x0 = uv.u0 * float(w), y0 = uv.v0 * float(h), x1 = uv.u1 * float(w), y1 = uv.v1 * float(h);
    SDL_Rect r{int(std::lround(x0)), int(std::lround(y0)), 0, 0};
    r.w = int(std::lround(x1)) - r.x;
    r.h = int(std::lround(y1)) - r.y;
    constexpr float Tolerance = 1e-3f;
    if (std::abs(x0 - float(r.x)) > Tolerance || std::abs(y0 - float(r.y)) > Tolerance ||
        std::abs(x1 - float(r.x + r.w)) > Tolerance || std::abs(y1 - float(r.y + r.h)) > Tolerance) {
        return std::nullopt;
    }
    // Empty regions and those reaching past the texture, as repeating uv would, are turned down
    // too.
    if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > w || r.y + r.h > h) return std::nullopt;
    return r;
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer) : mRenderer(renderer), mStretched(renderer) {
    SDL_RendererInfo info;
    // With a null renderer or a failed query this stays false, and batches then go through
    // geometry whole.
    mSoftware = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The renderer must still exist at this point, since destroying an SDL renderer also frees its
// textures.
DrawListRenderer::~DrawListRenderer() {
    for (auto& [id, uploaded] : mTextures) {
        if (uploaded.texture.texture) SDL_DestroyTexture(uploaded.texture.texture);
    }
}

void DrawListRenderer::Draw(const DrawList& list, Color clear) {
    DropFreedTextures();
    mStretched.DropUnused();
    // Read for each frame because the output can be resized; Copy uses it to limit stretched
    // copies.
    SDL_GetRendererOutputSize(mRenderer, &mOutput.x, &mOutput.y);
    SDL_Color c = ToSdlColor(clear);
    SDL_SetRenderDrawColor(mRenderer, c.r, c.g, c.b, c.a);
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_RenderClear(mRenderer);
    for (const DrawBatch& batch : list.batches()) {
        SDL_RenderSetClipRect(mRenderer, batch.clip ? &*batch.clip : nullptr);
        // The first failure ends the drawing of this list, but the clip is still reset below.
        if (!Submit(list, batch)) {
            Debug::LogError(std::string("Drawing failed: ") + SDL_GetError());
            break;
        }
    }
    SDL_RenderSetClipRect(mRenderer, nullptr);
}

bool DrawListRenderer::Submit(const DrawList& list, const DrawBatch& batch) {
    const UploadedTexture* texture = batch.texture ? Upload(batch.texture) : nullptr;
    // The batch's indices count from firstVertex, so they fit this slice without adjustment.
    auto vertices = std::span(list.vertices()).subspan(std::size_t(batch.firstVertex), std::size_t(batch.vertexCount));
    auto indices = std::span(list.indices()).subspan(std::size_t(batch.firstIndex), std::size_t(batch.indexCount));
    if (!mSoftware) return Geometry(texture, vertices, indices);
    // quads are copied; the triangles between them go through geometry in runs
    std::size_t run = 0, i = 0;
    // `run` is the first index not yet drawn, `i` the one being examined. For a loose triangle
    // followed by a quad, i goes from 0 to 3, indices 0 to 2 go to geometry, the quad is drawn,
    // and both end at 9.
    while (i < indices.size()) {
        std::optional<DrawQuad> quad;
        if (i + 6 <= indices.size()) quad = AsQuad(vertices, indices.subspan(i).first<6>());
        if (!quad) {
            i += 3;
            continue;
        }
        // The waiting triangles go out before the quad, because they lie beneath it.
        if (!Geometry(texture, vertices, indices.subspan(run, i - run))) return false;
        if (!Copy(batch.texture, texture, *quad)) {
            if (!Geometry(texture, vertices, indices.subspan(i, 6))) return false;
        }
        i += 6;
        run = i;
    }
    return Geometry(texture, vertices, indices.subspan(run));
}

bool DrawListRenderer::Geometry(const UploadedTexture* texture, std::span<const SDL_Vertex> vertices,
                                std::span<const int> indices) {
    if (indices.empty()) return true;
    // a copy may have drawn this texture without blending
    if (texture && texture->texture) SDL_SetTextureBlendMode(texture->texture, SDL_BLENDMODE_BLEND);
    return SDL_RenderGeometry(mRenderer, texture ? texture->texture : nullptr, vertices.data(), int(vertices.size()),
                              indices.data(), int(indices.size())) == 0;
}

// False when the quad is left to geometry (its uv does not fall on whole texels).
bool DrawListRenderer::Copy(const std::shared_ptr<Texture>& source, const UploadedTexture* texture,
                            const DrawQuad& quad) {
    const SDL_Color& c = quad.color;
    if (!texture || !texture->texture) {  // plain colour, as geometry draws it without a texture
        SDL_SetRenderDrawColor(mRenderer, c.r, c.g, c.b, c.a);
        return SDL_RenderFillRect(mRenderer, &quad.rect) == 0;
    }
    auto region = TexelRegion(quad.uv, source->width(), source->height());
    if (!region) return false;
    // A copy of the handle, since the stretched version may replace it without touching the cached
    // upload.
    UploadedTexture drawn = *texture;
    const SDL_Rect* from = &*region;
    SDL_Color mod = c;
    if (region->w != quad.rect.w || region->h != quad.rect.h) {
        // a quad zoomed far beyond the screen is not worth keeping a copy of
        if (quad.rect.w > 2 * mOutput.x || quad.rect.h > 2 * mOutput.y) return false;
        drawn = mStretched.Get(source, *region, quad.rect.w, quad.rect.h, c);
        // The stretched copy holds just this region at its drawn size, so all of it is the source.
        from = nullptr;
        if (!drawn.texture) return false;
        mod = {255, 255, 255, c.a};  // the copy is tinted already
    }
    SDL_SetTextureColorMod(drawn.texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(drawn.texture, c.a);
    // Blending can be skipped only if neither the texture nor the tint lets anything show through.
    SDL_SetTextureBlendMode(drawn.texture, drawn.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return SDL_RenderCopy(mRenderer, drawn.texture, from, &quad.rect) == 0;
}

const UploadedTexture* DrawListRenderer::Upload(const std::shared_ptr<Texture>& texture) {
    auto it = mTextures.find(texture->id());
    if (it == mTextures.end()) {
        it = mTextures.emplace(texture->id(), Uploaded{texture, UploadSurface(mRenderer, texture->surface())}).first;
    }
    // Elements of an unordered_map keep their address when it rehashes, so the pointer holds until
    // the entry is erased, which happens only at the start of a Draw.
    return &it->second.texture;
}

void DrawListRenderer::DropFreedTextures() {
    for (auto it = mTextures.begin(); it != mTextures.end();) {
        // The cache holds its source weakly, so it does not keep a texture alive; expiry is the
        // signal to free the uploaded copy.
        if (it->second.source.expired()) {
            if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
            it = mTextures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Platform::Render
