#pragma once
// Draws its material's shader over a quad of size world units (times the object's scale)
// centred on its object: the shader's plain triangles, then its triangles textured with the
// material's "_MainTex". The mesh is drawn once into an image of the quad's pixel size, which
// is kept while the material (its version and shader) and that size stay, so a moving mesh
// costs a copy; the image is drawn between whole pixels, as sprites are. "Default" is drawn as a plain
// textured quad.

#include <cstdint>
#include <memory>
#include <string>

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
    void Bake(const Shader& shader, Int2 pixels);

    // What the image was drawn from.
    std::uint64_t mBakedVersion = 0;
    std::string mBakedShader;
    Int2 mBakedPixels;
    std::shared_ptr<Texture> mImage;
    Mesh mMesh;  // reused from bake to bake
};

}  // namespace Platform::Render
