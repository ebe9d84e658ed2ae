#include "Platform/Render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace Platform::Render {

namespace {

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

SDL_Color ToSdlColor(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void DrawList::Clear() {
    mVertices.clear();
    mIndices.clear();
    mBatches.clear();
}

void DrawList::Add(const std::shared_ptr<Texture>& texture, const std::optional<SDL_Rect>& clip,
                   std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (indices.empty()) return;
    int base = int(mVertices.size());
    if (mBatches.empty() || mBatches.back().texture != texture || !SameClip(mBatches.back().clip, clip)) {
        mBatches.push_back({texture, clip, base, 0, int(mIndices.size()), 0});
    }
    DrawBatch& batch = mBatches.back();
    mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
    for (int i : indices) mIndices.push_back(base - batch.firstVertex + i);
    batch.vertexCount += int(vertices.size());
    batch.indexCount += int(indices.size());
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, const std::optional<SDL_Rect>& clip, SDL_FRect r,
                       UvRect uv, Color color) {
    SDL_Color c = ToSdlColor(color);
    const SDL_Vertex quad[4] = {{{r.x, r.y}, c, {uv.u0, uv.v0}},
                                {{r.x + r.w, r.y}, c, {uv.u1, uv.v0}},
                                {{r.x + r.w, r.y + r.h}, c, {uv.u1, uv.v1}},
                                {{r.x, r.y + r.h}, c, {uv.u0, uv.v1}}};
    static constexpr int Indices[6] = {0, 1, 2, 0, 2, 3};
    Add(texture, clip, quad, Indices);
}

}  // namespace Platform::Render
