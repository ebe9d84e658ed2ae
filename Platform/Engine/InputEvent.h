#pragma once
// One raw input event as a backend reports it; the input systems turn these into device
// state, UI clicks, pointer callbacks and input-action phases.

#include <string>

#include "Platform/Base/Math.h"

namespace Platform {

struct InputEvent {
    enum class EType { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, FocusLost };

    EType type = EType::KeyDown;
    // Keys: the control name, lower case as in "<Keyboard>/w" ("w", "escape", "backspace", "space").
    std::string key;
    // Key repeats from the operating system.
    bool repeat = false;
    // Pointers: screen pixels, origin bottom-left, y up.
    Float2 position;
    // Pointers: -1 for the mouse, otherwise the finger's id.
    int pointerId = -1;
};

}  // namespace Platform
