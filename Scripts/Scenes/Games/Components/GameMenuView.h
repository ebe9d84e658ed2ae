#pragma once
// The on-screen bar of undo, redo, reset and escape buttons. Each click logs its handler's
// name and goes to the callback, if one is set.

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"

namespace Scenes::Games::Components {

class GameMenuView : public Platform::Component {
public:
    class ICallback {
    public:
        virtual ~ICallback() = default;
        virtual void OnUndoClick() = 0;
        virtual void OnRedoClick() = 0;
        virtual void OnResetClick() = 0;
        virtual void OnEscClick() = 0;
    };

    // Set in the scene data.
    Platform::Handle<Platform::Ui::Button> undoBtn;
    Platform::Handle<Platform::Ui::Button> redoBtn;
    Platform::Handle<Platform::Ui::Button> resetBtn;
    Platform::Handle<Platform::Ui::Button> escBtn;
    // Set once by the controller.
    std::shared_ptr<ICallback> callback;

    void OnUndoClick();
    void OnRedoClick();
    void OnResetClick();
    void OnEscClick();

protected:
    void Start() override;
};

}  // namespace Scenes::Games::Components
