#pragma once
// Finds the shipped assets (sprites, fonts, sounds). A program in one of the build's own folders
// uses the Assets folder the build was configured with; any other program is an installed one and
// uses only the copy its install laid out beside it (<prefix>/bin/plibs and <prefix>/share/plibs).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Files {

// The Assets folder of the running program.
const std::filesystem::path& AssetFolder();
// AssetFolder() / relative.
std::filesystem::path AssetPath(std::string_view relative);

// The asset folder of a program in programFolder (the build's when programFolder is unknown).
std::filesystem::path FindAssetFolder(const std::filesystem::path& programFolder);

// The shipped files that folder lacks, relative to it ("Fonts/DejaVuSans.ttf"), in shipping order.
std::vector<std::string> MissingAssets(const std::filesystem::path& folder);

}  // namespace Platform::Files
