#pragma once
// The scene names. The code writes them as literals where it loads a scene.

#include <string_view>

namespace Tools {

struct SceneNames {
    static constexpr std::string_view Splash = "Splash";
    static constexpr std::string_view Main = "Main";
    static constexpr std::string_view Game = "Game";
    static constexpr std::string_view Workshop = "Workshop";
    static constexpr std::string_view Setting = "Setting";
};

}  // namespace Tools
