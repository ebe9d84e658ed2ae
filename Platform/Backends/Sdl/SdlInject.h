#pragma once
// Input for tests that drive the real game: SDL events pushed onto SDL's own queue, so the
// backend polls them and SdlEvents translates them like a person's keys, clicks and touches.
// Positions are engine screen pixels (origin bottom left, y up), turned back into the window's
// coordinates.

#include <string_view>

#include "Platform/Backends/Sdl/SdlWindow.h"
#include "Platform/Base/Math.h"

namespace Platform::Backends::Sdl {

// name as in "<Keyboard>/w" lower-cased ("w", "uparrow", "escape"); false for an unknown key.
bool PushKey(std::string_view name, bool down);
// The left mouse button.
void PushMouseButton(const SdlWindow& window, Float2 pixel, bool down);
void PushMouseMotion(const SdlWindow& window, Float2 pixel);

enum class EFinger { Down, Motion, Up };
void PushFinger(const SdlWindow& window, EFinger type, int fingerId, Float2 pixel);

// Asks the backend to stop, as closing the window does.
void PushQuit();

}  // namespace Platform::Backends::Sdl
