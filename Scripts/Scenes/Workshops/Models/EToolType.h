#pragma once
// The editor's painting tools; Pos has no button and no handler.

#include <cstdint>
#include <string_view>

namespace Scenes::Workshops::Models {

enum class EToolType : std::int32_t { None = 0, Floor = 1, Block = 2, Knife = 3, Land = 4, Teleport = 5, Plib = 6, Pos = 7 };

// The enumerator's name.
constexpr std::string_view ToString(EToolType toolType) {
    switch (toolType) {
        case EToolType::None: return "None";
        case EToolType::Floor: return "Floor";
        case EToolType::Block: return "Block";
        case EToolType::Knife: return "Knife";
        case EToolType::Land: return "Land";
        case EToolType::Teleport: return "Teleport";
        case EToolType::Plib: return "Plib";
        case EToolType::Pos: return "Pos";
    }
    return "Unknown";
}

}  // namespace Scenes::Workshops::Models
