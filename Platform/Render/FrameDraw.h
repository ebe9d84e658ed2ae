#pragma once
// A whole frame's draw list: the world as the main camera sees it, then the canvases over it.

#include "Platform/Render/DrawList.h"

namespace Platform::Render {

// Clears the list and fills it; returns the colour to clear the screen with.
Color BuildFrame(DrawList& list, Int2 screen);

}  // namespace Platform::Render
