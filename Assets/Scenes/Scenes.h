#pragma once
// Registers every scene of the game (and the transition demo's) and the shaders they draw with.

namespace Assets::Scenes {

void RegisterScenes();

}  // namespace Assets::Scenes
