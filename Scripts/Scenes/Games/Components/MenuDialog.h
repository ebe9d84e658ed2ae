#pragma once
// The dialog with the pop and return buttons. Only ToggleView shows or hides it: it flips the
// dialog's own object between active and inactive. While it is open the game takes no command
// from the keys or the board (the controller refuses them).

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"

namespace Scenes::Games::Components {

class MenuDialog : public Platform::Component {
public:
    class ICallback {
    public:
        virtual ~ICallback() = default;
        virtual void Pop() = 0;
        virtual void Quit() = 0;
    };

    // Set in the scene data.
    Platform::Handle<Platform::Ui::Button> popBtn;
    Platform::Handle<Platform::Ui::Button> returnBtn;
    // Set once by the controller.
    std::shared_ptr<ICallback> callback;

    void OnPopClick();
    void OnReturnClick();
    void ToggleView();
    bool IsOpen() const;

protected:
    void Start() override;
};

}  // namespace Scenes::Games::Components
