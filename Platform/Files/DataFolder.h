#pragma once
// The per-user folder where the game keeps its files (saved levels, the database).
// Defaults to the XDG data home ("$XDG_DATA_HOME", else "~/.local/share") + "/Tovik/Plibs";
// the SDL backend and tests set it.

#include <filesystem>

namespace Platform::Files {

const std::filesystem::path& DataFolder();
void SetDataFolder(const std::filesystem::path& folder);

}  // namespace Platform::Files
