#pragma once
#include <string>

namespace AssetGen {
// Writes the level editor's icons and marks below dir/Workshops (which must exist); false when one failed.
bool WriteWorkshopSprites(const std::string& dir);
}  // namespace AssetGen
