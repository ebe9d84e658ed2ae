#pragma once
// The editor's painting tools; Pos has no button and no handler.

#include <cstdint>

namespace Scenes::Workshops::Models {

enum class EToolType : std::int32_t { None = 0, Floor = 1, Block = 2, Knife = 3, Land = 4, Teleport = 5, Plib = 6, Pos = 7 };

}  // namespace Scenes::Workshops::Models
