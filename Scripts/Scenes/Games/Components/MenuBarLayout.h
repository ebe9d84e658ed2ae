#pragma once
// Lays the menu bar's buttons out where they leave the board room: in a row along the bottom
// of a tall screen, in a column along the right edge of a wide one (where the camera's fit leaves
// the board little room above and below). The first button stands a little apart from the rest.

#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/RectTransform.h"

namespace Scenes::Games::Components {

class MenuBarLayout : public Platform::Component {
public:
    // Set in the scene data (canvas units).
    std::vector<Platform::Handle<Platform::Ui::RectTransform>> buttons;
    float edgeOffset = 150;  // from the screen's edge to the buttons' centres
    float spacing = 188;     // between neighbouring buttons' centres
    float groupGap = 28;     // added after the first button

    // Wider than this (width / height), the bar is a column.
    static constexpr float WideAspect = 0.75f;

protected:
    void OnRectTransformDimensionsChange() override;
};

}  // namespace Scenes::Games::Components
