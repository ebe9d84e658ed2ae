#pragma once
#include <string>

namespace AssetGen {
// Writes every sprite PNG below dir (its subfolders must exist); false when one failed.
bool WriteSprites(const std::string& dir);
// The board's walls, knives, teleports and the joined shapes of lands.
bool WriteBoardSprites(const std::string& dir);
}  // namespace AssetGen
