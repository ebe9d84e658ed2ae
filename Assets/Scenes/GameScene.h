#pragma once
// The scene "Game": the board view, its UI, the input and the controller that plays a route.

namespace Assets::Scenes {

void RegisterGameScene();

}  // namespace Assets::Scenes
