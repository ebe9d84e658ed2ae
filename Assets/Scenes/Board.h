#pragma once
// The board view's object tree, for the scenes that show a board.

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Render/Camera.h"
#include "Scripts/Scenes/Games/Collections/PlateView.h"

namespace Assets::Scenes {

// A "PlateView" object under parent (a root without one) with its background, mask and five
// layer views, and a camera fitter on the camera's object. The board stands centred on the
// world's origin.
std::shared_ptr<::Scenes::Games::Collections::PlateView> AddPlateView(Platform::GameObject* parent,
                                                                      Platform::Render::Camera& camera);

}  // namespace Assets::Scenes
