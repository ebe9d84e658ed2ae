/*
 * Collects a frame's triangles into shared vertex and index arrays, cut into batches by texture
 * and clip. AddQuad builds on Add, and AsQuad goes the other way, recognising in six indices the
 * layout AddQuad writes so that a renderer can treat it as a plain rectangle. The comparison
 * helpers serve both batching and the equality of whole lists.
 */
#include "Platform/Render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace Platform::Render {

namespace {

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

constexpr int QuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Clamping makes out-of-range colours saturate and not wrap around; 0.5 becomes 128.
Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// SDL's C structs have no operator==, so they are compared field by field.
bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && SameColor(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

bool SameBatch(const DrawBatch& a, const DrawBatch& b) {
    return a.texture == b.texture && SameClip(a.clip, b.clip) && a.firstVertex == b.firstVertex &&
           a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
}

// The size limit keeps the int conversions in AsQuad in range; NaN and infinity fail as well.
bool Whole(float v) { return v == std::floor(v) && std::abs(v) < 1e8f; }

}  // namespace

SDL_Color ToSdlColor(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void DrawList::Clear() {
    mVertices.clear();
    mIndices.clear();
    mBatches.clear();
}

// Floats are compared exactly, so the smallest shift of a vertex makes two lists differ.
bool DrawList::operator==(const DrawList& other) const {
    return mIndices == other.mIndices && std::ranges::equal(mVertices, other.mVertices, SameVertex) &&
           std::ranges::equal(mBatches, other.mBatches, SameBatch);
}

void DrawList::Add(const std::shared_ptr<Texture>& texture, const std::optional<SDL_Rect>& clip,
                   std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    // Returning early avoids a batch that has nothing to draw.
    if (indices.empty()) return;
    int base = int(mVertices.size());
    // Only the last batch may be extended: joining an earlier one with the same texture would
    // change the draw order.
    if (mBatches.empty() || mBatches.back().texture != texture || !SameClip(mBatches.back().clip, clip)) {
        mBatches.push_back({texture, clip, base, 0, int(mIndices.size()), 0});
    }
    DrawBatch& batch = mBatches.back();
    mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
    // Indices are rebased from the caller's vertices to the batch's. If the batch starts at vertex
    // 8 and already holds 4, base is 12 and the caller's index 0 is stored as 4.
    for (int i : indices) mIndices.push_back(base - batch.firstVertex + i);
    batch.vertexCount += int(vertices.size());
    batch.indexCount += int(indices.size());
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, const std::optional<SDL_Rect>& clip, SDL_FRect r,
                       UvRect uv, Color color) {
    SDL_Color c = ToSdlColor(color);
    // The corners run top left, top right, bottom right, bottom left; AsQuad depends on this order
    // and on QuadIndices.
    const SDL_Vertex quad[4] = {{{r.x, r.y}, c, {uv.u0, uv.v0}},
                                {{r.x + r.w, r.y}, c, {uv.u1, uv.v0}},
                                {{r.x + r.w, r.y + r.h}, c, {uv.u1, uv.v1}},
                                {{r.x, r.y + r.h}, c, {uv.u0, uv.v1}}};
    Add(texture, clip, quad, QuadIndices);
}

std::optional<DrawQuad> AsQuad(std::span<const SDL_Vertex> vertices, std::span<const int, 6> i) {
    // Both triangles must share the diagonal as in QuadIndices: the fourth index repeats the first
    // and the fifth repeats the third.
    if (i[3] != i[0] || i[4] != i[2]) return std::nullopt;
    for (int k : i) {
        if (k < 0 || std::size_t(k) >= vertices.size()) return std::nullopt;
    }
    const SDL_Vertex &a = vertices[std::size_t(i[0])], &b = vertices[std::size_t(i[1])];
    const SDL_Vertex &c = vertices[std::size_t(i[2])], &d = vertices[std::size_t(i[5])];
    // The strict comparisons turn away empty and mirrored quads as well as slanted ones.
    bool corners = b.position.y == a.position.y && c.position.x == b.position.x && d.position.y == c.position.y &&
                   d.position.x == a.position.x && a.position.x < c.position.x && a.position.y < c.position.y;
    bool uv = b.tex_coord.y == a.tex_coord.y && c.tex_coord.x == b.tex_coord.x && d.tex_coord.y == c.tex_coord.y &&
              d.tex_coord.x == a.tex_coord.x && a.tex_coord.x < c.tex_coord.x && a.tex_coord.y < c.tex_coord.y;
    // A rectangle copy takes integer edges and a single tint, so fractional corners or a colour
    // gradient rule it out.
    if (!corners || !uv || !Whole(a.position.x) || !Whole(a.position.y) || !Whole(c.position.x) ||
        !Whole(c.position.y) || !SameColor(a.color, b.color) || !SameColor(a.color, c.color) ||
        !SameColor(a.color, d.color)) {
        return std::nullopt;
    }
    SDL_Rect rect{int(a.position.x), int(a.position.y), int(c.position.x - a.position.x),
                  int(c.position.y - a.position.y)};
    return DrawQuad{rect, {a.tex_coord.x, a.tex_coord.y, c.tex_coord.x, c.tex_coord.y}, a.color};
}

}  // namespace Platform::Render
