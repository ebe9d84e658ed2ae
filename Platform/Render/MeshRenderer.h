#pragma once
// Draws its material's shader over a quad of size world units (times the object's scale)
// centred on its object: the shader's plain triangles, then its triangles textured with the
// material's "_MainTex".

#include <memory>

#include "Platform/Render/Material.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Shader.h"

namespace Platform::Render {

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Material> material;
    Float2 size{1, 1};

    void Draw(const DrawContext& context, const std::optional<SDL_Rect>& clip) override;

private:
    Mesh mMesh;  // reused from frame to frame
    std::vector<SDL_Vertex> mVertices;
};

}  // namespace Platform::Render
