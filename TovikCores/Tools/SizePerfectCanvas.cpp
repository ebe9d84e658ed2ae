/*
 * Chooses the scaler's match value again whenever the rect's dimensions change, from the screen
 * size and the reference resolution.
 */
#include "TovikCores/Tools/SizePerfectCanvas.h"

#include "Platform/Engine/Screen.h"

namespace TovikCores::Tools {

void SizePerfectCanvas::OnRectTransformDimensionsChange() {
    auto w = static_cast<float>(Platform::Screen::width());
    auto h = static_cast<float>(Platform::Screen::height());
    Float2 reference = canvasScaler->referenceResolution;
    // Compares w / h with x / y without dividing. For a 1080 by 1920 reference, a 1080 by 2400
    // screen gives 2073600 < 2592000, so 0 (width); equal shapes give 1 (height).
    canvasScaler->matchWidthOrHeight = reference.y * w < reference.x * h ? 0.0f : 1.0f;
}

}  // namespace TovikCores::Tools
