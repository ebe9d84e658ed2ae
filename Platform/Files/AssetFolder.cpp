#include "Platform/Files/AssetFolder.h"

#include <SDL.h>

namespace Platform::Files {

// The build defines TOVIK_INSTALLED_ASSETS, the path from an installed program's folder to its
// assets, and TOVIK_BUILD_ASSETS, the Assets folder of the source tree it was configured from.

std::filesystem::path FindAssetFolder(const std::filesystem::path& programFolder) {
    std::filesystem::path installed = (programFolder / TOVIK_INSTALLED_ASSETS).lexically_normal();
    std::error_code error;
    if (!programFolder.empty() && std::filesystem::is_directory(installed, error)) return installed;
    return TOVIK_BUILD_ASSETS;
}

const std::filesystem::path& AssetFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path programFolder;
        if (char* base = SDL_GetBasePath()) {
            programFolder = base;
            SDL_free(base);
        }
        return FindAssetFolder(programFolder);
    }();
    return folder;
}

std::filesystem::path AssetPath(std::string_view relative) { return AssetFolder() / relative; }

}  // namespace Platform::Files
