#include "Platform/Render/Material.h"

#include <string>

namespace Platform::Render {

int Material::PropertyToID(std::string_view name) {
    static std::unordered_map<std::string, int> ids;
    auto [entry, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return entry->second;
}

float Material::GetFloat(int id) const {
    auto found = mFloats.find(id);
    return found == mFloats.end() ? 0.0f : found->second;
}

}  // namespace Platform::Render
