#include "Platform/Backends/Sdl/SdlEvents.h"

#include <algorithm>

#include <SDL_touch.h>

namespace Platform::Backends::Sdl {

std::string KeyName(SDL_Keycode key) {
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return std::string(1, char(key));
    switch (key) {
        case SDLK_ESCAPE: return "escape";
        case SDLK_AC_BACK: return "escape";  // the phone's back button
        case SDLK_BACKSPACE: return "backspace";
        case SDLK_RETURN: return "enter";
        case SDLK_SPACE: return "space";
        case SDLK_TAB: return "tab";
        case SDLK_DELETE: return "delete";
        case SDLK_UP: return "uparrow";
        case SDLK_DOWN: return "downarrow";
        case SDLK_LEFT: return "leftarrow";
        case SDLK_RIGHT: return "rightarrow";
        case SDLK_PAGEUP: return "pageup";
        case SDLK_PAGEDOWN: return "pagedown";
        case SDLK_HOME: return "home";
        case SDLK_END: return "end";
        case SDLK_LSHIFT: return "leftshift";
        case SDLK_RSHIFT: return "rightshift";
        case SDLK_LCTRL: return "leftctrl";
        case SDLK_RCTRL: return "rightctrl";
        default: return {};
    }
}

void SdlEventTranslator::SetWindowSize(Int2 windowPoints, Int2 pixels) {
    mPoints = {std::max(1, windowPoints.x), std::max(1, windowPoints.y)};
    mPixels = {std::max(1, pixels.x), std::max(1, pixels.y)};
}

Float2 SdlEventTranslator::MousePixel(int x, int y) const {
    float sx = float(mPixels.x) / float(mPoints.x), sy = float(mPixels.y) / float(mPoints.y);
    return {float(x) * sx, float(mPixels.y) - float(y) * sy};
}

bool SdlEventTranslator::Translate(const SDL_Event& e, std::vector<InputEvent>& out) const {
    using EType = InputEvent::EType;
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.push_back({EType::FocusLost, {}, false, {}, -1});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            std::string name = KeyName(e.key.keysym.sym);
            if (!name.empty()) {
                out.push_back({e.type == SDL_KEYDOWN ? EType::KeyDown : EType::KeyUp, name, e.key.repeat != 0, {}, -1});
            }
            break;
        }
        case SDL_TEXTINPUT: out.push_back({EType::Text, e.text.text, false, {}, -1}); break;
        case SDL_MOUSEMOTION:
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
