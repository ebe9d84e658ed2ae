#pragma once
// The last demo scene's controller: its button steps back to the previous scene.

#include "Platform/Engine/Component.h"
#include "Platform/Tasks/Task.h"

namespace Plugins::TovikTransitions::Samples::Scripts {

class EndCtlr : public Platform::Component {
public:
    void PreviousScene();

private:
    Platform::Task<void> Back();
};

}  // namespace Plugins::TovikTransitions::Samples::Scripts
