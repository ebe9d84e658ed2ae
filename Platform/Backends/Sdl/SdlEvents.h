#pragma once
// Turns SDL events into backend events. Key repeats are dropped, mouse events that SDL
// synthesises from touch are dropped, and only the first finger down acts as the touch pointer.

#include <vector>

#include <SDL_events.h>

#include "Platform/Backends/BackendEvent.h"
#include "Platform/Engine/Math.h"

namespace Platform::Backends::Sdl {

// "<Keyboard>/w", "<Keyboard>/upArrow", ...; empty for keys the game has no name for.
std::string KeyControlPath(SDL_Keycode key);

class SdlEventTranslator {
public:
    // windowPoints: the window's size in SDL's mouse coordinates; pixels: its drawable size.
    void SetWindowSize(Int2 windowPoints, Int2 pixels);
    void Translate(const SDL_Event& event, std::vector<BackendEvent>& out);

private:
    Float2 MousePixel(int x, int y) const;
    Int2 mPoints{1, 1};
    Int2 mPixels{1, 1};
    SDL_FingerID mFinger = 0;
    bool mFingerDown = false;
};

}  // namespace Platform::Backends::Sdl
