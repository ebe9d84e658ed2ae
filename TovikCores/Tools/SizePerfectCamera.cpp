#include "TovikCores/Tools/SizePerfectCamera.h"

#include "Platform/Engine/Screen.h"

namespace TovikCores::Tools {

void SizePerfectCamera::RefreshCamera() {
    Int2 screen = Platform::Screen::size();
    if (screen == screenSize) return;
    screenSize = screen;
    auto w = static_cast<float>(screen.x);
    auto h = static_cast<float>(screen.y);
    float x = sizeRange.x;
    float y = sizeRange.y;
    // Products, not ratios, tested in this order.
    float size;
    if (y * w < x * h) size = x * h / w * 0.5f;  // narrower than x by y: the width is x
    else if (x * w > y * h) size = x * 0.5f;     // wider than y by x: the height is x
    else if (h >= w) size = y * 0.5f;            // portrait or square: the height is y
    else size = y * h / w * 0.5f;                // landscape: the width is y
    camera->orthographicSize = size;
}

}  // namespace TovikCores::Tools
