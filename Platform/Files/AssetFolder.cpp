#include "Platform/Files/AssetFolder.h"

#include <SDL.h>

namespace Platform::Files {

namespace {

std::filesystem::path SearchUpwards(std::filesystem::path from) {
    std::error_code error;
    for (; !from.empty(); from = from.parent_path()) {
        std::filesystem::path candidate = from / "Assets";
        if (std::filesystem::is_directory(candidate / "Sprites", error)) return candidate;
        if (from == from.parent_path()) break;
    }
    return {};
}

std::filesystem::path Find() {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path found = SearchUpwards(base);
        SDL_free(base);
        if (!found.empty()) return found;
    }
    std::error_code error;
    return SearchUpwards(std::filesystem::current_path(error));
}

}  // namespace

const std::filesystem::path& AssetFolder() {
    static const std::filesystem::path folder = Find();
    return folder;
}

std::filesystem::path AssetPath(std::string_view relative) { return AssetFolder() / relative; }

}  // namespace Platform::Files
