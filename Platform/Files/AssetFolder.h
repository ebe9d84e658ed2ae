#pragma once
// Finds the shipped Assets folder (sprites, fonts, sounds). An installed program uses the copy
// its install laid out beside it (<prefix>/bin/plibs and <prefix>/share/plibs); a program run
// from its build folder, wherever that lies, uses the Assets folder the build was configured with.

#include <filesystem>
#include <string_view>

namespace Platform::Files {

// The Assets folder of the running program.
const std::filesystem::path& AssetFolder();
// AssetFolder() / relative.
std::filesystem::path AssetPath(std::string_view relative);

// The installed copy's folder when programFolder holds an installed program, else the build's.
std::filesystem::path FindAssetFolder(const std::filesystem::path& programFolder);

}  // namespace Platform::Files
