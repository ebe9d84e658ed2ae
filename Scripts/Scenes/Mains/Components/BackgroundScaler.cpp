/*
 * Start records the picture's original size once, and each fit is computed from that copy, so
 * repeated screen changes do not compound.
 */
#include "Scripts/Scenes/Mains/Components/BackgroundScaler.h"

#include "Platform/Engine/Screen.h"

namespace Scenes::Mains::Components {

void BackgroundScaler::Start() {
    imagegSize = rt->sizeDelta;
    RefreshScaler();
}

void BackgroundScaler::Update() { RefreshScaler(); }

void BackgroundScaler::RefreshScaler() {
    Int2 screen = Platform::Screen::size();
    if (screen == screenSize) return;
    screenSize = screen;
    float w = static_cast<float>(screen.x);
    float h = static_cast<float>(screen.y);
    float x = imagegSize.x;
    float y = imagegSize.y;
    if (y * w > x * h) {
        rt->sizeDelta = {x, y};
        return;
    }
    // A 1600x900 picture on a 1000x1000 screen gives a = 1.78 and a size of about 2844x1600.
    float a = x * h / y / w;
    rt->sizeDelta = {x * a, y * a};
}

}  // namespace Scenes::Mains::Components
