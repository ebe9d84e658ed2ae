/*
 * Finds the current camera and converts between screen pixels and world units, with one scale for
 * both axes taken from the screen's height.
 */
#include "Platform/Render/Camera.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Render/SceneWalk.h"

namespace Platform::Render {

Camera* Camera::main() {
    Camera* found = nullptr;
    WalkActiveComponents([&](Component& component) {
        // The walk continues after a match, so `!found` is what keeps the first camera.
        if (auto* camera = component.AsCamera(); camera && !found) found = camera;
    });
    return found;
}

Float3 Camera::ScreenToWorldPoint(Float3 screen) const {
    Int2 size = Screen::size();
    Float3 at = gameObject().position();
    // With orthographicSize 5 on an 800x600 screen a pixel is 10 / 600 units, and pixel (400, 300)
    // is the camera's position.
    float unitsPerPixel = 2 * orthographicSize / float(size.y);
    return {at.x + (screen.x - float(size.x) / 2) * unitsPerPixel, at.y + (screen.y - float(size.y) / 2) * unitsPerPixel,
            at.z};
}

Float3 Camera::WorldToScreenPoint(Float3 world) const {
    Int2 size = Screen::size();
    Float3 at = gameObject().position();
    // The inverse scale: 60 pixels per unit in that example, so a point one unit right of the
    // camera lands at x = 460.
    float pixelsPerUnit = float(size.y) / (2 * orthographicSize);
    return {float(size.x) / 2 + (world.x - at.x) * pixelsPerUnit, float(size.y) / 2 + (world.y - at.y) * pixelsPerUnit,
            0};
}

}  // namespace Platform::Render
