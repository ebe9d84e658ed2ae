#pragma once
// A material: the property bag its shader reads (floats by name, addressed by property ids).

#include <string_view>
#include <unordered_map>

namespace Platform::Render {

class Material {
public:
    // The same id for the same name, for the whole run.
    static int PropertyToID(std::string_view name);

    void SetFloat(int id, float value) { mFloats[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    // 0 when the property was never set.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }

private:
    std::unordered_map<int, float> mFloats;
};

}  // namespace Platform::Render
