#pragma once
// A test component: its button marks the chapter "my_chapter2" of "my_story2" solved and logs
// the stored solution. The game does not use it.

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"

namespace Tests::Scripts {

class TestCtlr : public Platform::Component {
public:
    Platform::Handle<Platform::Ui::Button> solutionBtn;

protected:
    void Start() override;

private:
    void OnSolutionClick();
};

// The scene "Test": the sound player, and a canvas with the solution button and its TestCtlr.
void RegisterTestScene();

}  // namespace Tests::Scripts
