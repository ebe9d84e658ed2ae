#pragma once
#include <string>

#include "tools/assetgen/Canvas.h"

namespace AssetGen {
// The fruit's colour, fruit 0 to 6.
Rgba Fruit(int fruit);
// Writes every sprite PNG below dir (its subfolders must exist); false when one failed.
bool WriteSprites(const std::string& dir);
// The board's walls, knives, teleports and the joined shapes of lands.
bool WriteBoardSprites(const std::string& dir);
}  // namespace AssetGen
