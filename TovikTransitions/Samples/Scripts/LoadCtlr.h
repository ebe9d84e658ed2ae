#pragma once
// The first demo scene's controller: moves on to "2. Middle" when its scene starts.

#include "Platform/Engine/Component.h"
#include "Platform/Tasks/Task.h"

namespace Plugins::TovikTransitions::Samples::Scripts {

class LoadCtlr : public Platform::Component {
protected:
    void Start() override;

private:
    Platform::Task<void> LoadMiddle();
};

}  // namespace Plugins::TovikTransitions::Samples::Scripts
