/*
 * Draw works out the pixel rectangle of the quad and adds a single textured quad to the draw list.
 * For the "Default" shader that is the material's texture itself; for others it is an image that
 * Bake renders in software from the shader's triangles. Bake records what it drew from, and Draw
 * calls it again only when the material's version, its shader or the pixel size differs from that
 * record.
 */
#include "Platform/Render/MeshRenderer.h"

#include <cmath>
#include <vector>

#include <SDL.h>

#include "Platform/Base/Debug.h"
#include "Platform/Engine/GameObject.h"

namespace Platform::Render {

namespace {

// These run during static initialisation; the id table is a local static inside PropertyToID, so
// it exists by the time it is needed.
const int MainTex = Material::PropertyToID("_MainTex");
const int ColorId = Material::PropertyToID("_Color");

// Draws indices of mesh (pixel units, y up, over a height of h) on renderer.
bool DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const Mesh& mesh, const std::vector<int>& indices,
                   int h) {
    // Nothing to draw counts as success, so a shader may fill just one of the two index lists.
    if (indices.empty()) return true;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const MeshVertex& v : mesh.vertices)
        vertices.push_back({{v.position.x, float(h) - v.position.y}, ToSdlColor(v.color), {v.uv.x, v.uv.y}});
    return SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), indices.data(),
                              int(indices.size())) == 0;
}

}  // namespace

void MeshRenderer::Draw(const DrawContext& context, const std::optional<SDL_Rect>& clip) {
    if (!material) return;
    const Shader* shader = Shaders::Find(material->shader);
    if (!shader) {
        Debug::LogError("Unknown shader " + material->shader);
        // Switching the material to "Default" keeps the error from being logged every frame; the
        // next Draw takes the plain quad path. Other renderers sharing this material switch too.
        material->shader = "Default";
        return;
    }
    GameObject& object = gameObject();
    Float3 scale = object.lossyScale();
    Float2 extent{std::abs(size.x * scale.x), std::abs(size.y * scale.y)};
    Float2 at = object.position().xy();
    // whole pixels from corner to corner, so neighbouring meshes share their edges exactly
    Float2 topLeft = context.ToPixel({at.x - extent.x / 2, at.y + extent.y / 2});
    // Corners are rounded rather than the size: edges at 10.4 and 20.6 become 10 and 21, a width
    // of 11, and a neighbour starting at 20.6 also starts at 21. The baked image for that width of
    // 10.2 is 10 pixels wide.
    Float2 bottomRight = context.ToPixel({at.x + extent.x / 2, at.y - extent.y / 2});
    topLeft = {std::round(topLeft.x), std::round(topLeft.y)};
    bottomRight = {std::round(bottomRight.x), std::round(bottomRight.y)};
    SDL_FRect rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    // the image's own size does not change as the mesh moves (the rectangle may be a pixel off it)
    Int2 pixels{int(std::lround(extent.x * context.pixelsPerUnit())), int(std::lround(extent.y * context.pixelsPerUnit()))};
    if (pixels.x <= 0 || pixels.y <= 0 || rect.w <= 0 || rect.h <= 0) return;
    if (material->shader == "Default") {
        context.list().AddQuad(material->GetTexture(MainTex), clip, rect, {}, material->GetColor(ColorId, {1, 1, 1, 1}));
        return;
    }
    // a mesh that failed to draw is tried again only once something it is drawn from changes
    if (mBakedVersion != material->version() || mBakedShader != material->shader || mBakedPixels != pixels)
        Bake(*shader, pixels);
    // No image means the last bake failed, and the mesh is left out of the frame.
    if (mImage) context.list().AddQuad(mImage, clip, rect, {}, {1, 1, 1, 1});
}

void MeshRenderer::Bake(const Shader& shader, Int2 pixels) {
    // The old image is dropped and the new state recorded before anything can fail, so a failed
    // bake is not repeated for the same state.
    mImage.reset();
    mBakedVersion = material->version();
    mBakedShader = material->shader;
    mBakedPixels = pixels;
    mMesh.vertices.clear();
    mMesh.indices.clear();
    mMesh.plainIndices.clear();
    // The shader gets a quad with its origin at the bottom left and one unit per pixel, so sizes
    // it computes come out in pixels here; DrawTriangles then turns y downwards.
    shader({{0, 0}, {float(pixels.x), float(pixels.y)}}, *material, mMesh);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixels.x, pixels.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return Debug::LogError(std::string("Cannot draw a mesh: ") + SDL_GetError());
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    bool drawn = false;
    if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        drawn = DrawTriangles(renderer, nullptr, mMesh, mMesh.plainIndices, pixels.y);
        auto source = material->GetTexture(MainTex);
        // Without a texture the triangles are still drawn, in their vertex colours alone.
        SDL_Texture* texture = source ? SDL_CreateTextureFromSurface(renderer, source->surface()) : nullptr;
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        drawn = drawn && DrawTriangles(renderer, texture, mMesh, mMesh.indices, pixels.y);
        // SDL queues draw calls, and destroying the renderer does not run them; the flush puts
        // them on the surface first.
        SDL_RenderFlush(renderer);
        if (texture) SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
    }
    if (!drawn) {
        Debug::LogError(std::string("Cannot draw a mesh: ") + SDL_GetError());
        // On this path the surface is freed here; on success it is handed to the texture.
        SDL_FreeSurface(surface);
        return;
    }
    mImage = std::make_shared<Texture>(surface);
}

}  // namespace Platform::Render
