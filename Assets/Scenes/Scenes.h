#pragma once
// Registers every scene of the game (with the transition demo's and "Test") and the
// shaders they draw with.

namespace Assets::Scenes {

void RegisterScenes();

}  // namespace Assets::Scenes
