#pragma once
// The editor's menu: six buttons that move a level between the editor and the rest of the
// game. Each click is logged, then handed to the callback when one is set.

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"

namespace Scenes::Workshops::Components {

class WorkshopMenuView : public Platform::Component {
public:
    class ICallback {
    public:
        virtual ~ICallback() = default;
        virtual void OnPlayClick() = 0;
        virtual void OnCopyClick() = 0;
        virtual void OnPasteClick() = 0;
        virtual void OnResetClick() = 0;
        virtual void OnLoadClick() = 0;
        virtual void OnSaveClick() = 0;
    };

    // Set in the scene data.
    Platform::Handle<Platform::Ui::Button> playBtn;
    Platform::Handle<Platform::Ui::Button> copyBtn;
    Platform::Handle<Platform::Ui::Button> pasteBtn;
    Platform::Handle<Platform::Ui::Button> resetBtn;
    Platform::Handle<Platform::Ui::Button> loadBtn;
    Platform::Handle<Platform::Ui::Button> saveBtn;
    // None until the controller sets it.
    std::shared_ptr<ICallback> callback;

    void OnPlayClick();
    void OnCopyClick();
    void OnPasteClick();
    void OnResetClick();
    void OnLoadClick();
    void OnSaveClick();

protected:
    void Start() override;
};

}  // namespace Scenes::Workshops::Components
