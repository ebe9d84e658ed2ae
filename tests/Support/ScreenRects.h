#pragma once
// How two screen rectangles lie to each other, for the layout tests.

#include "Platform/Ui/RectTransform.h"

namespace TestSupport {

// Some area in common; rectangles that only touch do not overlap.
inline bool Overlap(const Platform::Ui::ScreenRect& a, const Platform::Ui::ScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

inline bool Inside(const Platform::Ui::ScreenRect& inner, const Platform::Ui::ScreenRect& outer) {
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
           inner.max.y <= outer.max.y;
}

}  // namespace TestSupport
