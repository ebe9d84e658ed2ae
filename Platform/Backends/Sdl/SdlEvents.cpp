#include "Platform/Backends/Sdl/SdlEvents.h"

#include <algorithm>

#include <SDL_touch.h>

namespace Platform::Backends::Sdl {

std::string KeyControlPath(SDL_Keycode key) {
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) {
        return std::string("<Keyboard>/") + char(key);
    }
    switch (key) {
        case SDLK_ESCAPE: return "<Keyboard>/escape";
        case SDLK_BACKSPACE: return "<Keyboard>/backspace";
        case SDLK_RETURN: return "<Keyboard>/enter";
        case SDLK_SPACE: return "<Keyboard>/space";
        case SDLK_TAB: return "<Keyboard>/tab";
        case SDLK_DELETE: return "<Keyboard>/delete";
        case SDLK_UP: return "<Keyboard>/upArrow";
        case SDLK_DOWN: return "<Keyboard>/downArrow";
        case SDLK_LEFT: return "<Keyboard>/leftArrow";
        case SDLK_RIGHT: return "<Keyboard>/rightArrow";
        case SDLK_PAGEUP: return "<Keyboard>/pageUp";
        case SDLK_PAGEDOWN: return "<Keyboard>/pageDown";
        case SDLK_HOME: return "<Keyboard>/home";
        case SDLK_END: return "<Keyboard>/end";
        case SDLK_LSHIFT: return "<Keyboard>/leftShift";
        case SDLK_RSHIFT: return "<Keyboard>/rightShift";
        case SDLK_LCTRL: return "<Keyboard>/leftCtrl";
        case SDLK_RCTRL: return "<Keyboard>/rightCtrl";
        case SDLK_AC_BACK: return "<Keyboard>/escape";  // the phone's back button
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

void SdlEventTranslator::Translate(const SDL_Event& e, std::vector<BackendEvent>& out) {
    switch (e.type) {
        case SDL_QUIT: out.emplace_back(WindowSignal::Quit); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.emplace_back(WindowSignal::FocusLost);
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) out.emplace_back(WindowSignal::Resized);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) break;
            std::string path = KeyControlPath(e.key.keysym.sym);
            if (!path.empty()) out.emplace_back(Input::InputEvent{path, {e.type == SDL_KEYDOWN ? 1.0f : 0.0f, 0}});
            break;
        }
        case SDL_TEXTINPUT: out.emplace_back(TextInput{e.text.text}); break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            out.emplace_back(Input::InputEvent{"<Mouse>/position", MousePixel(e.motion.x, e.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            out.emplace_back(Input::InputEvent{"<Mouse>/position", MousePixel(e.button.x, e.button.y)});
            out.emplace_back(Input::InputEvent{"<Mouse>/press", {e.type == SDL_MOUSEBUTTONDOWN ? 1.0f : 0.0f, 0}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.type == SDL_FINGERDOWN && !mFingerDown) {
                mFinger = e.tfinger.fingerId;
                mFingerDown = true;
            } else if (!mFingerDown || e.tfinger.fingerId != mFinger) {
                break;
            }
            Float2 at{e.tfinger.x * float(mPixels.x), (1 - e.tfinger.y) * float(mPixels.y)};
            out.emplace_back(Input::InputEvent{"<Touchscreen>/position", at});
            if (e.type == SDL_FINGERDOWN) out.emplace_back(Input::InputEvent{"<Touchscreen>/press", {1, 0}});
            if (e.type == SDL_FINGERUP) {
                out.emplace_back(Input::InputEvent{"<Touchscreen>/press", {0, 0}});
                mFingerDown = false;
            }
            break;
        }
        default: break;
    }
}

}  // namespace Platform::Backends::Sdl
