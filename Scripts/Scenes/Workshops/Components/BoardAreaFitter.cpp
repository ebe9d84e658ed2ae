/*
 * Each frame converts the free rectangle from pixels to world units, then sets position and scale
 * outright, so nothing accumulates between frames.
 */
#include "Scripts/Scenes/Workshops/Components/BoardAreaFitter.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"

namespace Scenes::Workshops::Components {

void BoardAreaFitter::Update() {
    auto view = camera.Get();
    auto room = area.Get();
    auto collider = board.Get();
    if (!view || !room || !collider) return;
    // Laid out by the latest frame; empty before the first.
    Platform::Ui::ScreenRect rect = room->screenRect();
    Float2 pixels = rect.size();
    if (pixels.x <= 0 || pixels.y <= 0) return;
    // orthographicSize is half the view's height: at 5 on a screen 1000 pixels high, one pixel is
    // 0.01 units.
    float unitsPerPixel = 2 * view->orthographicSize / float(Platform::Screen::height());
    Float2 needed = collider->size + Float2{2 * margin, 2 * margin};
    // With 8.4 by 10.5 units free and 10.5 by 10.5 needed, the scale is 0.8.
    float scale = std::min({1.0f, pixels.x * unitsPerPixel / needed.x, pixels.y * unitsPerPixel / needed.y});
    Float2 centre = (rect.min + rect.max) / 2;
    Float3 world = view->ScreenToWorldPoint({centre, 0});
    gameObject().SetPosition({world.x, world.y, 0});
    gameObject().localScale = {scale, scale, 1};
}

}  // namespace Scenes::Workshops::Components
