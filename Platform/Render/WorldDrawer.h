#pragma once
// Draws the world as the main camera sees it: renderers by sorting order, then hierarchy order.

#include "Platform/Render/DrawList.h"

namespace Platform::Render {

// Appends the world's triangles; returns the camera's background colour (black without a camera).
Color DrawWorld(DrawList& list, Int2 screen);

}  // namespace Platform::Render
