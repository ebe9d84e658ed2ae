#pragma once
// What a backend reports each frame, in event order: control changes for the input devices
// (keys, mouse and touch as control paths; positions in pixels, origin bottom left),
// typed text, and window signals.

#include <string>
#include <variant>

#include "Platform/Input/InputDevices.h"

namespace Platform::Backends {

struct TextInput {
    std::string text;  // UTF-8
};

enum class WindowSignal { Quit, FocusLost, Resized };

using BackendEvent = std::variant<Input::InputEvent, TextInput, WindowSignal>;

}  // namespace Platform::Backends
