#pragma once
// Registers every scene of the game (and the transition demo's) with the engine.

namespace Assets::Scenes {

void RegisterScenes();

}  // namespace Assets::Scenes
