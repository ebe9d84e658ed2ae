/*
 * Derives the canvas scale from the screen's ratios to the reference size.
 */
#include "Platform/Ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Platform::Ui {

float CanvasScaler::ScaleFor(Int2 screen) const {
    float w = std::log2(float(screen.x) / std::max(referenceResolution.x, 1.0f));
    float h = std::log2(float(screen.y) / std::max(referenceResolution.y, 1.0f));
    float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Ratios 2 and 0.5 become 1 and -1; matched at 0.5 they give scale 1.
    return std::exp2(w + (h - w) * t);
}

}  // namespace Platform::Ui
