#pragma once
// Where a tool places: on tile cells or on the gap grid.

#include <cstdint>
#include <string_view>

namespace Scenes::Workshops::Models {

enum class EPlaceMode : std::int32_t { None = 0, Tile = 1, Gap = 2 };

// The enumerator's name.
constexpr std::string_view ToString(EPlaceMode placeMode) {
    switch (placeMode) {
        case EPlaceMode::None: return "None";
        case EPlaceMode::Tile: return "Tile";
        case EPlaceMode::Gap: return "Gap";
    }
    return "Unknown";
}

}  // namespace Scenes::Workshops::Models
