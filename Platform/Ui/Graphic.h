#pragma once
// The base of drawn UI elements: a colour, and whether pointers hit it.

#include "Platform/Base/Math.h"
#include "Platform/Engine/Component.h"
#include "Platform/Render/DrawList.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    // Draws into rect (pixels, origin bottom left) with alpha from the canvas groups above.
    virtual void DrawUi(Render::DrawList& list, const RectTransform& rect, float alpha, Int2 screen) = 0;
};

}  // namespace Platform::Ui
