#pragma once
// Subscribes one handler to an action's started, performed and canceled phases, in that order;
// the handler tells the phase from the context.

#include <functional>

#include "Platform/Input/InputAction.h"

namespace Tools {

class InputActionEx {
public:
    static void AddObserver(Platform::Input::InputAction& action,
                            const std::function<void(const Platform::Input::CallbackContext&)>& handler) {
        action.started.Add(handler);
        action.performed.Add(handler);
        action.canceled.Add(handler);
    }
};

}  // namespace Tools
