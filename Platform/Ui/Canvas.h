#pragma once
// A screen-space canvas: it covers the screen and draws the UI elements below it over the
// world, canvases by sorting order, then hierarchy order; within one, in hierarchy order.
// A CanvasScaler on the same object sets its scale.

#include "Platform/Engine/Component.h"

namespace Platform::Ui {

class Canvas : public Component {
public:
    int sortingOrder = 0;

    Canvas* AsCanvas() override { return this; }
};

}  // namespace Platform::Ui
