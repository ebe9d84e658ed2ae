#pragma once
// Runs the start-up: queues the certification state when created and the world state, which
// opens the main menu, when its scene starts. It has no scene flow of its own.

#include "Scripts/Scenes/Commons/SceneCtlr.h"

namespace Scenes::Splashes {

class SplashCtlr : public Commons::SceneCtlr {
protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Scenes::Splashes
