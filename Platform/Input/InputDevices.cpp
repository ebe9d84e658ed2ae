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

void InputDevices::Apply(const InputEvent& event) {
    std::string path = NormalizeControlPath(event.control);
    auto [it, inserted] = mValues.try_emplace(path, Float2{});
    if (it->second == event.value) return;
    it->second = event.value;

    ++mDispatchDepth;
    // Index loop: actions enabled by a handler are appended and see later events only.
    for (std::size_t i = 0; i < mActions.size(); ++i) {
        if (mActions[i]) mActions[i]->OnControlChanged(path);
    }
    if (--mDispatchDepth == 0) std::erase(mActions, nullptr);
}

void InputDevices::ReleaseButtons() {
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
