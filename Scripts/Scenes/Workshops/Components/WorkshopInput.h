#pragma once
// The editor's input: the Return action, handed to the callback when one is set.

#include <memory>
#include <optional>

#include "Platform/Input/InputAction.h"
#include "Scripts/InputActions.h"
#include "Scripts/Scenes/Commons/CommonInput.h"

namespace Scenes::Workshops::Components {

class WorkshopInput : public Commons::CommonInput {
public:
    class ICallback : public Commons::CommonInput::ICallback {};

    // None until the controller sets it.
    std::shared_ptr<ICallback> callback;

    // On the performed phase only: logs "Return", then calls the callback.
    void Return(const Platform::Input::CallbackContext& context);

protected:
    void Awake() override;

private:
    std::optional<InputActions::CommonActions> mCommonActions;
};

}  // namespace Scenes::Workshops::Components
