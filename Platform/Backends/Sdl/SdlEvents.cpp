/*
 * Maps SDL events to engine input events with key names and pointer positions in pixels, y up.
 * SetWindowSize has to run before Translate whenever the window's size may have changed, as mouse
 * and finger positions are scaled by the sizes it stores. LosesPixels looks at the same events but
 * shares no state with the translator.
 */
#include "Platform/Backends/Sdl/SdlEvents.h"

#include <algorithm>

#include <SDL_touch.h>

namespace Platform::Backends::Sdl {

// Relies on SDL numbering A to Z and 1 to 9 consecutively: SDL_SCANCODE_C is A + 2 and gives "c".
// SDL puts 0 after 9, so it needs a case of its own.
std::string KeyName(SDL_Scancode key) {
    if (key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_Z) return std::string(1, char('a' + (key - SDL_SCANCODE_A)));
    if (key >= SDL_SCANCODE_1 && key <= SDL_SCANCODE_9) return std::string(1, char('1' + (key - SDL_SCANCODE_1)));
    switch (key) {
        case SDL_SCANCODE_0: return "0";
        case SDL_SCANCODE_ESCAPE: return "escape";
        case SDL_SCANCODE_AC_BACK: return "escape";  // the phone's back button
        case SDL_SCANCODE_BACKSPACE: return "backspace";
        case SDL_SCANCODE_RETURN: return "enter";
        case SDL_SCANCODE_SPACE: return "space";
        case SDL_SCANCODE_TAB: return "tab";
        case SDL_SCANCODE_DELETE: return "delete";
        case SDL_SCANCODE_UP: return "uparrow";
        case SDL_SCANCODE_DOWN: return "downarrow";
        case SDL_SCANCODE_LEFT: return "leftarrow";
        case SDL_SCANCODE_RIGHT: return "rightarrow";
        case SDL_SCANCODE_PAGEUP: return "pageup";
        case SDL_SCANCODE_PAGEDOWN: return "pagedown";
        case SDL_SCANCODE_HOME: return "home";
        case SDL_SCANCODE_END: return "end";
        case SDL_SCANCODE_LSHIFT: return "leftshift";
        case SDL_SCANCODE_RSHIFT: return "rightshift";
        case SDL_SCANCODE_LCTRL: return "leftctrl";
        case SDL_SCANCODE_RCTRL: return "rightctrl";
        default: return {};
    }
}

// Sizes are raised to at least 1, so MousePixel never divides by zero.
void SdlEventTranslator::SetWindowSize(Int2 windowPoints, Int2 pixels) {
    mPoints = {std::max(1, windowPoints.x), std::max(1, windowPoints.y)};
    mPixels = {std::max(1, pixels.x), std::max(1, pixels.y)};
}

bool LosesPixels(const SDL_Event& e) {
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) return true;
    return e.type == SDL_WINDOWEVENT &&
           (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

// Scales points to pixels and flips y. With 540x960 points and 1080x1920 pixels, the point (100,
// 200) becomes (200, 1920 - 400) = (200, 1520).
Float2 SdlEventTranslator::MousePixel(int x, int y) const {
    float sx = float(mPixels.x) / float(mPoints.x), sy = float(mPixels.y) / float(mPoints.y);
    return {float(x) * sx, float(mPixels.y) - float(y) * sy};
}

bool SdlEventTranslator::Translate(const SDL_Event& e, std::vector<InputEvent>& out) const {
    using EType = InputEvent::EType;
    switch (e.type) {
        // The one case that returns false; events that are ignored still return true.
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT:
            // The last field tells pointers apart: a finger's id for touch, -1 for everything
            // else.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.push_back({EType::FocusLost, {}, false, {}, -1});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            std::string name = KeyName(e.key.keysym.scancode);
            if (!name.empty()) {
                out.push_back({e.type == SDL_KEYDOWN ? EType::KeyDown : EType::KeyUp, name, e.key.repeat != 0, {}, -1});
            }
            break;
        }
        case SDL_MOUSEMOTION:
            // Touches already arrive as finger events, so the mouse copy of one would count it
            // twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            out.push_back({EType::PointerMove, {}, false, MousePixel(e.motion.x, e.motion.y), -1});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? EType::PointerDown : EType::PointerUp, {}, false,
                           MousePixel(e.button.x, e.button.y), -1});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            EType type = e.type == SDL_FINGERDOWN ? EType::PointerDown
                         : e.type == SDL_FINGERUP ? EType::PointerUp
                                                  : EType::PointerMove;
            // SDL gives finger positions as fractions of the window from the top left, so mPoints
            // plays no part: (0.25, 0.25) at 1080x1920 is (270, 1440).
            Float2 at{e.tfinger.x * float(mPixels.x), (1 - e.tfinger.y) * float(mPixels.y)};
            // finger ids are small non-negative numbers on every platform SDL supports
            out.push_back({type, {}, false, at, int(e.tfinger.fingerId & 0x7fffffff)});
            break;
        }
        default: break;
    }
    return true;
}

}  // namespace Platform::Backends::Sdl
