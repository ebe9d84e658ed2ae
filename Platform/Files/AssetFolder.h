#pragma once
// Finds the shipped Assets folder: beside the executable or in a folder above it, else above
// the working directory (a build tree inside the source tree finds the repository's Assets).

#include <filesystem>
#include <string_view>

namespace Platform::Files {

// The Assets folder; empty when none is found.
const std::filesystem::path& AssetFolder();
// AssetFolder() / relative.
std::filesystem::path AssetPath(std::string_view relative);

}  // namespace Platform::Files
