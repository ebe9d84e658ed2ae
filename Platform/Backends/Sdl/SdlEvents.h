#pragma once
// Turns SDL events into engine input events. Key repeats are marked, mouse events that SDL
// synthesises from touch are dropped, positions are drawable pixels with the origin bottom left.

#include <string>
#include <vector>

#include <SDL_events.h>

#include "Platform/Base/Math.h"
#include "Platform/Engine/InputEvent.h"

namespace Platform::Backends::Sdl {

// "w", "uparrow", "pageup", ... as in "<Keyboard>/w" lower-cased; empty for keys without a name.
// Keys are named by their position (as on a US layout), so bindings stay in place on any layout.
std::string KeyName(SDL_Scancode key);

// Whether the event tells that the window lost what it showed (exposed, resized, its renderer
// reset), so the next frame is drawn even when it is the one shown.
bool LosesPixels(const SDL_Event& event);

class SdlEventTranslator {
public:
    // windowPoints: the window's size in SDL's mouse coordinates; pixels: its drawable size.
    void SetWindowSize(Int2 windowPoints, Int2 pixels);
    // Appends what the event means to out; returns false for a request to quit.
    bool Translate(const SDL_Event& event, std::vector<InputEvent>& out) const;

private:
    Float2 MousePixel(int x, int y) const;
    Int2 mPoints{1, 1};
    Int2 mPixels{1, 1};
};

}  // namespace Platform::Backends::Sdl
