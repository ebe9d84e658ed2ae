#pragma once
// What the player makes sure of before it starts the engine. Each check gives the line to print
// when the game cannot start, or nothing.

#include <optional>
#include <string>

namespace Player {

// With no display SDL falls back on a windowless video driver, and the game would run unseen.
// A driver the user chose in SDL_VIDEODRIVER is taken as it is.
std::optional<std::string> CheckDisplay();

// Every sprite, font and sound the game reads is in its asset folder.
std::optional<std::string> CheckAssets();

}  // namespace Player
