#pragma once
// Shaders are C++ functions registered by name: each turns the quad a mesh renderer covers
// and its material's properties into triangles in world units, textured with "_MainTex" or
// plain (drawn first). "Default" draws "_MainTex"
// over the quad tinted by "_Color".

#include <functional>
#include <string>
#include <vector>

#include "Platform/Render/DrawContext.h"
#include "Platform/Render/Material.h"

namespace Platform::Render {

struct MeshVertex {
    Float2 position;  // world units
    Float2 uv;        // 0..1 over the texture, v down
    Color color;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;       // textured triangles
    std::vector<int> plainIndices;  // triangles of their vertices' colour alone, drawn first
};

using Shader = std::function<void(const WorldRect& quad, const Material& material, Mesh& out)>;

class Shaders {
public:
    static void Register(const std::string& name, Shader shader);
    // The shader of that name, or null.
    static const Shader* Find(const std::string& name);
};

}  // namespace Platform::Render
