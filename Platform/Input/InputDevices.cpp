/*
 * Turns engine input events into per-control values and reports changes to the attached actions.
 * Feed translates an event into Apply calls; Apply normalises the path, stores the value and
 * notifies the actions, and Read returns what was stored. The dispatch depth and the nulling of
 * detached entries let a handler attach, detach or apply again while a dispatch is running.
 */
#include "Platform/Input/InputDevices.h"

#include <algorithm>
#include <cctype>

#include "Platform/Input/InputAction.h"

namespace Platform::Input {

std::string NormalizeControlPath(std::string_view path) {
    std::string out(path);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

InputDevices& InputDevices::Main() {
    static InputDevices devices;
    return devices;
}

void InputDevices::Apply(const ControlEvent& event) {
    std::string path = NormalizeControlPath(event.control);
    auto [it, inserted] = mValues.try_emplace(path, Float2{});
    // A new control starts at (0, 0), so a key-up without an earlier key-down is stored but not
    // announced.
    if (it->second == event.value) return;
    // Stored before the dispatch, so a handler that calls Read gets the new value. The iterator is
    // not used afterwards, since a nested Apply may insert and rehash the map.
    it->second = event.value;

    ++mDispatchDepth;
    // Index loop: actions enabled by a handler are appended and see later events only.
    for (std::size_t i = 0; i < mActions.size(); ++i) {
        if (mActions[i]) mActions[i]->OnControlChanged(path);
    }
    // Only the outermost dispatch compacts: erasing in a nested one would shift entries under the
    // outer loop's index and skip an action.
    if (--mDispatchDepth == 0) std::erase(mActions, nullptr);
}

void InputDevices::Feed(const Platform::InputEvent& event) {
    using EType = Platform::InputEvent::EType;
    switch (event.type) {
        case EType::KeyDown:
        case EType::KeyUp:
            if (!event.repeat) Apply({"<keyboard>/" + event.key, {event.type == EType::KeyDown ? 1.0f : 0.0f, 0}});
            return;
        case EType::FocusLost: ReleaseButtons(); return;
        case EType::PointerDown:
        case EType::PointerMove:
        case EType::PointerUp: break;
    }
    std::string device = "<mouse>";
    if (event.pointerId >= 0) {
        // If finger 3 lands first, events of finger 5 are dropped until 3 lifts; finger 5 then
        // needs a new PointerDown to be followed.
        if (event.type == EType::PointerDown && mTouch < 0) mTouch = event.pointerId;
        if (event.pointerId != mTouch) return;
        device = "<touchscreen>";
    }
    // Position goes out before press, so a press handler reads where this event happened.
    Apply({device + "/position", event.position});
    if (event.type == EType::PointerDown) Apply({device + "/press", {1, 0}});
    if (event.type == EType::PointerUp) {
        Apply({device + "/press", {0, 0}});
        if (event.pointerId >= 0) mTouch = -1;
    }
}

void InputDevices::ReleaseButtons() {
    mTouch = -1;
    // Paths are gathered first because handlers run by Apply may add controls, which would
    // invalidate the iteration. Sorting makes the release order independent of the hash map.
    std::vector<std::string> held;
    for (const auto& [path, value] : mValues) {
        if (value != Float2{} && !path.ends_with("/position")) held.push_back(path);
    }
    std::sort(held.begin(), held.end());
    for (const std::string& path : held) Apply({path, {}});
}

Float2 InputDevices::Read(const std::string& normalizedPath) const {
    auto it = mValues.find(normalizedPath);
    return it == mValues.end() ? Float2{} : it->second;
}

void InputDevices::Attach(InputAction* action) {
    if (std::find(mActions.begin(), mActions.end(), action) == mActions.end()) mActions.push_back(action);
}

void InputDevices::Detach(InputAction* action) {
    auto it = std::find(mActions.begin(), mActions.end(), action);
    if (it == mActions.end()) return;
    if (mDispatchDepth > 0) *it = nullptr;
    else mActions.erase(it);
}

}  // namespace Platform::Input
