// assetgen ASSETS_DIR: writes the game's sprites and sounds below ASSETS_DIR.

#include <cstdio>
#include <filesystem>

#include <SDL.h>

#include "tools/assetgen/Icons.h"
#include "tools/assetgen/Sounds.h"
#include "tools/assetgen/Sprites.h"
#include "tools/assetgen/WorkshopSprites.h"

// Returns 2 for a wrong argument count, 1 when a folder or any output fails, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen ASSETS_DIR\n");
        return 2;
    }
    std::filesystem::path root = argv[1];
    std::error_code error;
    // The writers below open files but make no folders, so this list has to cover each subfolder
    // they name. A folder that exists already is no error, which lets the tool run again over its
    // own output.
    for (const char* sub : {"Sprites/Plibs", "Sprites/Lands", "Sprites/Grounds", "Sprites/Knives", "Sprites/Props",
                            "Sprites/Ui", "Sprites/Icons", "Sprites/Workshops", "Sounds"}) {
        std::filesystem::create_directories(root / sub, error);
        if (error) {
            std::fprintf(stderr, "%s: %s\n", (root / sub).string().c_str(), error.message().c_str());
            return 1;
        }
    }
    bool ok = AssetGen::WriteSprites((root / "Sprites").string());
    // The call stands left of && so that it still runs after an earlier failure.
    ok = AssetGen::WriteBoardSprites((root / "Sprites").string()) && ok;
    ok = AssetGen::WriteIcons((root / "Sprites").string()) && ok;
    ok = AssetGen::WriteWorkshopSprites((root / "Sprites").string()) && ok;
    ok = AssetGen::WriteSounds((root / "Sounds").string()) && ok;
    SDL_Quit();
    return ok ? 0 : 1;
}
