#pragma once
// A UI element's rectangle inside its parent's: anchors (0..1 of the parent), pivot (0..1 of
// its own size), anchored position (from the anchors' reference point to the pivot) and size
// delta (the size beyond the anchors' span), all in canvas units, y up.

#include "Platform/Base/Math.h"
#include "Platform/Engine/Component.h"

namespace Platform::Ui {

// Screen pixels, origin bottom left.
struct ScreenRect {
    Float2 min, max;
    bool Contains(Float2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Float2 size() const { return max - min; }
};

class RectTransform : public Component {
public:
    Float2 anchorMin{0.5f, 0.5f};
    Float2 anchorMax{0.5f, 0.5f};
    Float2 pivot{0.5f, 0.5f};
    Float2 anchoredPosition;
    Float2 sizeDelta{100, 100};

    // Fills the parent.
    void Stretch();

    // Where the latest layout put it, and the canvas scale it used (pixels per canvas unit).
    const ScreenRect& screenRect() const { return mScreenRect; }
    float scaleFactor() const { return mScale; }
    // Lays the element out inside a parent rectangle at the scale.
    void Layout(const ScreenRect& parent, float scale);

private:
    ScreenRect mScreenRect;
    float mScale = 1;
};

}  // namespace Platform::Ui
