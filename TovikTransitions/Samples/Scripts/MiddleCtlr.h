#pragma once
// The middle demo scene's controller: its button goes on to "3. End".

#include "Platform/Engine/Component.h"
#include "Platform/Tasks/Task.h"

namespace Plugins::TovikTransitions::Samples::Scripts {

class MiddleCtlr : public Platform::Component {
public:
    void NextScene();

private:
    Platform::Task<void> LoadEnd();
};

}  // namespace Plugins::TovikTransitions::Samples::Scripts
