#include "Platform/Render/MeshRenderer.h"

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"

namespace Platform::Render {

void MeshRenderer::Draw(const DrawContext& context, const std::optional<SDL_Rect>& clip) {
    if (!material) return;
    const Shader* shader = Shaders::Find(material->shader);
    if (!shader) {
        Debug::LogError("Unknown shader " + material->shader);
        material->shader = "Default";
        return;
    }
    GameObject& object = gameObject();
    Float3 scale = object.lossyScale();
    Float2 half{size.x * scale.x / 2, size.y * scale.y / 2};
    Float2 at = object.position().xy();
    mMesh.vertices.clear();
    mMesh.indices.clear();
    mMesh.plainIndices.clear();
    (*shader)({at - half, at + half}, *material, mMesh);
    mVertices.clear();
    for (const MeshVertex& v : mMesh.vertices) {
        Float2 p = context.ToPixel(v.position);
        mVertices.push_back({{p.x, p.y}, ToSdlColor(v.color), {v.uv.x, v.uv.y}});
    }
    static const int mainTex = Material::PropertyToID("_MainTex");
    if (!mMesh.plainIndices.empty()) context.list().Add(nullptr, clip, mVertices, mMesh.plainIndices);
    context.list().Add(material->GetTexture(mainTex), clip, mVertices, mMesh.indices);
}

}  // namespace Platform::Render
