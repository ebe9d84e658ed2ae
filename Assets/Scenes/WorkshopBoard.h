#pragma once
// The editor's board-view object tree.

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/Ui/RectTransform.h"
#include "Scripts/Scenes/Workshops/Components/MoldView.h"
#include "Scripts/Scenes/Workshops/Components/ToolsView.h"

namespace Assets::Scenes {

// A root "BoardFrame" that keeps the board inside boardArea, holding the "MoldView" object
// with its pointer collider and input, background, mask, five layer views, the highlights'
// parent and the four resize handles; a camera fitter on the camera's object. The board view
// reads the tool from toolsView.
std::shared_ptr<::Scenes::Workshops::Components::MoldView> AddMoldView(
    Platform::Render::Camera& camera, const std::shared_ptr<Platform::Ui::RectTransform>& boardArea,
    const std::shared_ptr<::Scenes::Workshops::Components::ToolsView>& toolsView);

}  // namespace Assets::Scenes
