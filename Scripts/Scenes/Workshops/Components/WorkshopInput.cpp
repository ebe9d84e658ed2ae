#include "Scripts/Scenes/Workshops/Components/WorkshopInput.h"

#include "Scripts/Tools/InputActionEx.h"
#include "TovikCores/Tools/Log.h"

namespace Scenes::Workshops::Components {

using TovikCores::Tools::Log;

void WorkshopInput::Awake() {
    CommonInput::Awake();
    mCommonActions = inputActions->Common();
    // The action lives in this component's input actions, so the handler cannot outlive it.
    ::Tools::InputActionEx::AddObserver(mCommonActions->Return(),
                                        [this](const Platform::Input::CallbackContext& context) { Return(context); });
}

void WorkshopInput::Return(const Platform::Input::CallbackContext& context) {
    if (!context.performed()) return;
    Log::N("Return");
    if (auto call = callback) call->Return();
}

}  // namespace Scenes::Workshops::Components
