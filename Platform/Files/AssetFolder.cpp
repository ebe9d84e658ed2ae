#include "Platform/Files/AssetFolder.h"

#include <SDL.h>

namespace Platform::Files {

// The build defines TOVIK_BUILD_FOLDER, its own folder; TOVIK_BUILD_ASSETS, the Assets folder of the
// source tree it was configured from; TOVIK_INSTALLED_ASSETS, the path from an installed program's
// folder to its assets; and TOVIK_SHIPPED_ASSETS, the files the program reads from them.

namespace {

constexpr const char* Shipped[] = {TOVIK_SHIPPED_ASSETS};

bool IsWithin(const std::filesystem::path& folder, const std::filesystem::path& root) {
    auto relative = folder.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::filesystem::path FindAssetFolder(const std::filesystem::path& programFolder) {
    if (programFolder.empty()) return TOVIK_BUILD_ASSETS;
    std::error_code error;
    auto folder = std::filesystem::weakly_canonical(programFolder, error);
    auto build = std::filesystem::weakly_canonical(TOVIK_BUILD_FOLDER, error);
    // CMake gives every folder of a build that holds programs a CMakeFiles folder; an install
    // prefix has none, even one inside the build folder.
    if (IsWithin(folder, build) && std::filesystem::is_directory(folder / "CMakeFiles", error)) return TOVIK_BUILD_ASSETS;
    return (programFolder / TOVIK_INSTALLED_ASSETS).lexically_normal();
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

std::vector<std::string> MissingAssets(const std::filesystem::path& folder) {
    std::vector<std::string> missing;
    std::error_code error;
    for (const char* file : Shipped)
        if (!std::filesystem::is_regular_file(folder / file, error)) missing.emplace_back(file);
    return missing;
}

}  // namespace Platform::Files
