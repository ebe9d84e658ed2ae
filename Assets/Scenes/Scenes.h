#pragma once
// Registers every scene of the game (with the transition demo's and "Test"), the shaders they
// draw with and the board's piece templates.

#include <array>
#include <string_view>

namespace Assets::Scenes {

void RegisterScenes();

// The scenes a player can open first (plibs --scene): each stands on its own. "Game" is opened
// by "Main" or "Workshop", which hand it the story to play.
inline constexpr std::array<std::string_view, 3> FirstScenes{"Splash", "Main", "Workshop"};

}  // namespace Assets::Scenes
