#pragma once
// The state of every input control (keys, mouse, touch), fed by backend events.
// Controls are named by lower-case paths such as "<keyboard>/w" or "<mouse>/position";
// a button control reads (1, 0) while held, a position control reads its pixel position.
// Enabled input actions attach here and hear each change in event order.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/Base/Math.h"
#include "Platform/Engine/InputEvent.h"

namespace Platform::Input {

class InputAction;

struct ControlEvent {
    std::string control;  // a control path, matched case-insensitively
    Float2 value;
};

// "<Keyboard>/pageUp" -> "<keyboard>/pageup"
std::string NormalizeControlPath(std::string_view path);

class InputDevices {
public:
    // The devices the engine feeds and the game's actions read.
    static InputDevices& Main();

    // Stores the control's new value and tells the attached actions when it changed.
    void Apply(const ControlEvent& event);
    // An engine event: keys (repeats ignored), the mouse, the first finger down as the
    // touchscreen, focus loss releasing every button.
    void Feed(const Platform::InputEvent& event);
    // Releases every held button (window focus lost).
    void ReleaseButtons();
    // The control's current value, (0, 0) for one never seen. Takes a normalised path.
    Float2 Read(const std::string& normalizedPath) const;
    // Forgets every control without telling anyone (between tests).
    void Clear() {
        mValues.clear();
        mTouch = -1;
    }

    void Attach(InputAction* action);
    void Detach(InputAction* action);

private:
    std::unordered_map<std::string, Float2> mValues;
    int mTouch = -1;  // the finger that is the touchscreen's pointer, -1 when none is down
    // Detached entries become null during a dispatch and are compacted after it.
    std::vector<InputAction*> mActions;
    int mDispatchDepth = 0;
};

}  // namespace Platform::Input
