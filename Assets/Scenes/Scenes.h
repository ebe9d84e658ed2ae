#pragma once
// Registers every scene of the game (with the transition demo's and "Test"), the shaders they
// draw with and the board's piece templates.

namespace Assets::Scenes {

void RegisterScenes();

}  // namespace Assets::Scenes
