/*
 * Builds SDL events from engine input and pushes them onto SDL's queue, where they wait until it
 * is polled. Positions are converted with the window's sizes at the time of the push, so they
 * translate back to the same place only while the window keeps its size. A failed push is logged
 * and not reported to the caller.
 */
#include "Platform/Backends/Sdl/SdlInject.h"

#include <SDL.h>

#include "Platform/Backends/Sdl/SdlEvents.h"
#include "Platform/Base/Debug.h"

namespace Platform::Backends::Sdl {

namespace {

void Push(SDL_Event& event) {
    if (SDL_PushEvent(&event) < 0) Debug::LogError(std::string("Cannot push an event: ") + SDL_GetError());
}

Uint32 WindowId(const SdlWindow& window) { return window.window() ? SDL_GetWindowID(window.window()) : 0; }

// The inverse of the translator's mouse mapping: window coordinates, origin top left.
SDL_Point WindowPoint(const SdlWindow& window, Float2 pixel) {
    Int2 points = window.PointSize(), pixels = window.PixelSize();
    float sx = float(points.x) / float(pixels.x), sy = float(points.y) / float(pixels.y);
    // With 540x960 points and 1080x1920 pixels, (200, 1520) becomes (100, 200). The casts drop
    // fractions, so a position may come back a pixel off.
    return {int(pixel.x * sx), int((float(pixels.y) - pixel.y) * sy)};
}

}  // namespace

bool PushKey(std::string_view name, bool down) {
    // Searches KeyName backwards; the first match wins, so "escape" gives the Escape key, which
    // SDL numbers before the back button.
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
        auto scancode = static_cast<SDL_Scancode>(code);
        if (KeyName(scancode) != name) continue;
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
        Push(event);
        return true;
    }
    return false;
}

void PushMouseButton(const SdlWindow& window, Float2 pixel, bool down) {
    SDL_Point at = WindowPoint(window, pixel);
    // Zeroing leaves which at 0, not SDL_TOUCH_MOUSEID, so the translator doesn't drop the click.
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = WindowId(window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = at.x;
    event.button.y = at.y;
    Push(event);
}

void PushMouseMotion(const SdlWindow& window, Float2 pixel) {
    SDL_Point at = WindowPoint(window, pixel);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = WindowId(window);
    event.motion.x = at.x;
    event.motion.y = at.y;
    Push(event);
}

void PushFinger(const SdlWindow& window, EFinger type, int fingerId, Float2 pixel) {
    Int2 pixels = window.PixelSize();
    SDL_Event event{};
    event.type = type == EFinger::Down ? SDL_FINGERDOWN : type == EFinger::Up ? SDL_FINGERUP : SDL_FINGERMOTION;
    event.tfinger.fingerId = fingerId;
    event.tfinger.x = pixel.x / float(pixels.x);
    // Fractions count from the top, so y is flipped: pixel 1440 of 1920 gives 0.25.
    event.tfinger.y = 1 - pixel.y / float(pixels.y);
    event.tfinger.pressure = type == EFinger::Up ? 0.0f : 1.0f;
    Push(event);
}

void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    Push(event);
}

}  // namespace Platform::Backends::Sdl
