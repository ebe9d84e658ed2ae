/*
 * Property names map to ids shared by the whole run, and each material stores its values under
 * those ids. Setters and assignment take a fresh number from one shared counter, while writing the
 * public shader field directly leaves the version alone.
 */
#include "Platform/Render/Material.h"

#include <string>

namespace Platform::Render {

int Material::PropertyToID(std::string_view name) {
    static std::unordered_map<std::string, int> ids;
    // The size is read before the insertion, so the first name gets 1 and the second 2; a known
    // name keeps its id.
    auto [entry, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return entry->second;
}

std::uint64_t Material::NextVersion() {
    static std::uint64_t sLatest = 0;
    return ++sLatest;
}

// mVersion is not in the list, so its default initialiser runs and gives the copy a new version.
Material::Material(const Material& other)
    : shader(other.shader), mFloats(other.mFloats), mColors(other.mColors), mTextures(other.mTextures) {}

Material& Material::operator=(const Material& other) {
    if (this != &other) {
        shader = other.shader;
        mFloats = other.mFloats;
        mColors = other.mColors;
        mTextures = other.mTextures;
        Touch();
    }
    return *this;
}

float Material::GetFloat(int id) const {
    auto found = mFloats.find(id);
    return found == mFloats.end() ? 0.0f : found->second;
}

Color Material::GetColor(int id, Color fallback) const {
    auto found = mColors.find(id);
    return found == mColors.end() ? fallback : found->second;
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    auto found = mTextures.find(id);
    return found == mTextures.end() ? nullptr : found->second;
}

}  // namespace Platform::Render
