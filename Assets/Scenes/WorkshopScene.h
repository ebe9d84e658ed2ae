#pragma once
// The scene "Workshop": the level editor's board view, its controls, the input and the
// controller.

namespace Assets::Scenes {

void RegisterWorkshopScene();

}  // namespace Assets::Scenes
