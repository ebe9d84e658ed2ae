/*
 * Settles the data folder lazily: the first DataFolder call works it out from the environment and
 * keeps it, unless SetDataFolder has already put a folder there.
 */
#include "Platform/Files/DataFolder.h"

#include <cstdlib>
#include <optional>

namespace Platform::Files {

namespace {

std::optional<std::filesystem::path> sFolder;

std::filesystem::path DefaultFolder() {
    std::filesystem::path base;
    // A variable that is set but empty counts as unset, so the next choice is tried.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".local" / "share";
    else base = std::filesystem::current_path();
    return base / "Tovik" / "Plibs";
}

}  // namespace

const std::filesystem::path& DataFolder() {
    if (!sFolder) sFolder = DefaultFolder();
    return *sFolder;
}

void SetDataFolder(const std::filesystem::path& folder) { sFolder = folder; }

}  // namespace Platform::Files
