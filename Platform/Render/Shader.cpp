/*
 * Shaders live in one map from name to function, which starts out holding the default quad.
 * Register replaces an entry of the same name, and Find returns a pointer into the map that stays
 * valid while other names are added.
 */
#include "Platform/Render/Shader.h"

#include <map>

namespace Platform::Render {

namespace {

void DefaultShader(const WorldRect& q, const Material& material, Mesh& out) {
    static const int color = Material::PropertyToID("_Color");
    Color tint = material.GetColor(color, {1, 1, 1, 1});
    // Indices count from the vertices already in the mesh: with four present, the quad adds 4, 5,
    // 6 and 4, 6, 7.
    int base = int(out.vertices.size());
    // World y points up but v points down, so the top corners take v 0.
    out.vertices.push_back({{q.min.x, q.max.y}, {0, 0}, tint});
    out.vertices.push_back({{q.max.x, q.max.y}, {1, 0}, tint});
    out.vertices.push_back({{q.max.x, q.min.y}, {1, 1}, tint});
    out.vertices.push_back({{q.min.x, q.min.y}, {0, 1}, tint});
    for (int i : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + i);
}

std::map<std::string, Shader>& Registry() {
    static std::map<std::string, Shader> shaders{{"Default", DefaultShader}};
    return shaders;
}

}  // namespace

void Shaders::Register(const std::string& name, Shader shader) { Registry()[name] = std::move(shader); }

const Shader* Shaders::Find(const std::string& name) {
    auto& shaders = Registry();
    auto it = shaders.find(name);
    return it == shaders.end() ? nullptr : &it->second;
}

}  // namespace Platform::Render
