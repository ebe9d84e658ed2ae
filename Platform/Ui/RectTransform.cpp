/*
 * Turns anchors, pivot, position and size delta into a pixel rectangle. Layout reads the parent's
 * finished rectangle, so parents come first.
 */
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

void RectTransform::Layout(const ScreenRect& parent, float scale) {
    mScale = scale;
    Float2 span = parent.size();
    Float2 a0{parent.min.x + span.x * anchorMin.x, parent.min.y + span.y * anchorMin.y};
    Float2 a1{parent.min.x + span.x * anchorMax.x, parent.min.y + span.y * anchorMax.y};
    // In a parent 800 wide at scale 2, centre anchors and a size delta of 100 give width 200, from
    // x 300 to 500.
    Float2 size = (a1 - a0) + sizeDelta * scale;
    Float2 reference{a0.x + (a1.x - a0.x) * pivot.x, a0.y + (a1.y - a0.y) * pivot.y};
    Float2 pivotAt = reference + anchoredPosition * scale;
    mScreenRect.min = {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y};
    mScreenRect.max = mScreenRect.min + size;
}

}  // namespace Platform::Ui
