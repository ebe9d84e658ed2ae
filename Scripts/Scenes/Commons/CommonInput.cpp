/*
 * Builds the wrapper in Awake; the null checks let OnEnable and OnDisable do nothing without one.
 */
#include "Scripts/Scenes/Commons/CommonInput.h"

namespace Scenes::Commons {

void CommonInput::Awake() { inputActions = std::make_unique<InputActions>(); }

void CommonInput::OnEnable() {
    if (inputActions) inputActions->Enable();
}

void CommonInput::OnDisable() {
    if (inputActions) inputActions->Disable();
}

}  // namespace Scenes::Commons
