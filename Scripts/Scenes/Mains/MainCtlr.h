#pragma once
// The main menu: the start button hands the archived story to the game scene and loads it;
// the workshop button, hidden as soon as the menu exists, would open the editor.

#include "Platform/Ui/Button.h"
#include "Scripts/Scenes/Commons/SceneCtlr.h"

namespace Scenes::Mains {

class MainCtlr : public Commons::SceneCtlr {
public:
    // Set in the scene data.
    Platform::Handle<Platform::Ui::Button> startBtn;
    Platform::Handle<Platform::Ui::Button> workshopBtn;

    // Reads the game archive, so it is cached when the menu opens.
    Platform::Task<void> Enter() override;
    Platform::Task<void> Exit() override;

    void OnStartClick();
    void OnWorkshopClick();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Scenes::Mains
