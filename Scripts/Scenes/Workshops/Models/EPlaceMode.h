#pragma once
// Where a tool places: on tile cells or on the gap grid.

#include <cstdint>

namespace Scenes::Workshops::Models {

enum class EPlaceMode : std::int32_t { None = 0, Tile = 1, Gap = 2 };

}  // namespace Scenes::Workshops::Models
