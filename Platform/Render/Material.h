#pragma once
// A material: the property bag its shader reads (floats, colours and textures by name,
// addressed by property ids) and the name of that shader. Copies are independent, so a view
// that changes its look works on a copy of its own. Its version changes with every property
// set (a copy starts with a version of its own), so renderers can keep what they drew from it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Platform/Base/Math.h"
#include "Platform/Render/Texture.h"

namespace Platform::Render {

class Material {
public:
    // The same id for the same name, for the whole run.
    static int PropertyToID(std::string_view name);

    std::string shader = "Default";

    Material() = default;
    Material(const Material& other);
    Material& operator=(const Material& other);

    // Unique among the versions of all materials of the run.
    std::uint64_t version() const { return mVersion; }

    // A setter that leaves the value as it was changes no version.
    void SetFloat(int id, float value) { Assign(mFloats, id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    // 0 when the property was never set.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }

    void SetColor(int id, Color value) { Assign(mColors, id, value); }
    void SetColor(std::string_view name, Color value) { SetColor(PropertyToID(name), value); }
    // fallback when the property was never set.
    Color GetColor(int id, Color fallback = {}) const;
    Color GetColor(std::string_view name, Color fallback = {}) const { return GetColor(PropertyToID(name), fallback); }

    void SetTexture(int id, std::shared_ptr<Texture> value) { Assign(mTextures, id, std::move(value)); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        SetTexture(PropertyToID(name), std::move(value));
    }
    // None when the property was never set.
    std::shared_ptr<Texture> GetTexture(int id) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(PropertyToID(name)); }

private:
    static std::uint64_t NextVersion();
    void Touch() { mVersion = NextVersion(); }
    template <typename TMap, typename TValue> void Assign(TMap& map, int id, TValue value) {
        auto [it, added] = map.try_emplace(id, value);
        if (!added && it->second == value) return;
        it->second = std::move(value);
        Touch();
    }

    std::unordered_map<int, float> mFloats;
    std::unordered_map<int, Color> mColors;
    std::unordered_map<int, std::shared_ptr<Texture>> mTextures;
    std::uint64_t mVersion = NextVersion();
};

}  // namespace Platform::Render
