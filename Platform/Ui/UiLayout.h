#pragma once
// Lays out the canvases and lists their elements in drawing order, for drawing and hit tests.

#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Render/DrawList.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

struct UiElement {
    GameObject* object;
    RectTransform* rect;
    float alpha;
    bool blocksRaycasts;
};

std::vector<UiElement> LayoutCanvases(Int2 screen);
// Draws every canvas over what the list holds.
void DrawCanvases(Render::DrawList& list, Int2 screen);
// The topmost element under the point (screen pixels, origin bottom left) that pointers hit.
GameObject* HitTest(const std::vector<UiElement>& elements, Float2 point);

}  // namespace Platform::Ui
