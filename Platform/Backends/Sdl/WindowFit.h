#pragma once
// Where the game's window opens: at the largest size of its full size's shape (portrait 9:16),
// at most that full size, whose frame (the window manager's borders) fits the display's usable
// area, centred there.

#include <cstdint>

#include "Platform/Base/Math.h"

struct SDL_Window;

namespace Platform::Backends::Sdl {

// A rectangle of the desktop, in SDL's window coordinates (origin top left).
struct DesktopArea {
    Int2 position;
    Int2 size;
};

// The thickness of a window's frame on each side.
struct FrameBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The window's own area (inside its frame); never smaller than 1 x 1.
DesktopArea FitWindow(const DesktopArea& usable, Int2 fullSize, const FrameBorders& frame = {});

// Whether SDL's video driver, once started, has no real display (offscreen, dummy).
bool WindowlessVideo();

// Opens a window of SDL_CreateWindow's flags, placed by FitWindow on the first display; its frame
// is not known yet. A windowless video driver's display is made up (offscreen: 1024 x 768), so
// there the window opens at its full size. Null on failure (SDL_GetError says why).
SDL_Window* OpenFittedWindow(const char* title, Int2 fullSize, std::uint32_t flags);
// Places the window by FitWindow again with its frame. Call it once the window is final: a
// renderer may make the window anew, at the position without the frame.
void FitToFrame(SDL_Window* window, Int2 fullSize);

}  // namespace Platform::Backends::Sdl
