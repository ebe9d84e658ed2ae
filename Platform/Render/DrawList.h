#pragma once
// One frame's drawing: textured triangles in screen pixels (origin top left, y down),
// in draw order. Consecutive triangles with the same texture and clip share one batch.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <SDL_rect.h>
#include <SDL_render.h>

#include "Platform/Base/Math.h"
#include "Platform/Render/Texture.h"

namespace Platform::Render {

// A run of triangles: its own vertices (indices count from firstVertex, since SDL's cost per
// call grows with the vertices it is handed) and its indices.
struct DrawBatch {
    std::shared_ptr<Texture> texture;  // null draws plain colour
    std::optional<SDL_Rect> clip;      // pixels, top left origin
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
};

// Texture coordinates of a quad's top-left and bottom-right corners.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class DrawList {
public:
    void Clear();
    // Appends triangles; indices refer to `vertices`.
    void Add(const std::shared_ptr<Texture>& texture, const std::optional<SDL_Rect>& clip,
             std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    // An axis-aligned quad, rect in pixels.
    void AddQuad(const std::shared_ptr<Texture>& texture, const std::optional<SDL_Rect>& clip, SDL_FRect rect,
                 UvRect uv, Color color);

    const std::vector<SDL_Vertex>& vertices() const { return mVertices; }
    const std::vector<int>& indices() const { return mIndices; }
    const std::vector<DrawBatch>& batches() const { return mBatches; }

    // The same triangles from the same textures (the same objects) under the same clips, in the
    // same batches.
    bool operator==(const DrawList& other) const;

private:
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
    std::vector<DrawBatch> mBatches;
};

SDL_Color ToSdlColor(Color c);

// A quad as AddQuad makes it: whole-pixel rect, uv increasing with x and y, one colour.
struct DrawQuad {
    SDL_Rect rect;
    UvRect uv;
    SDL_Color color;
};
// The quad six indices (two triangles) draw, if they draw one.
std::optional<DrawQuad> AsQuad(std::span<const SDL_Vertex> vertices, std::span<const int, 6> indices);

}  // namespace Platform::Render
