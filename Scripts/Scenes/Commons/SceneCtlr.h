#pragma once
// The base of every scene controller. An override of Enter awaits the base first; an
// override of Exit does its own teardown first and awaits the base last.

#include <string>

#include "Platform/Engine/Component.h"
#include "Scripts/Scenes/Commons/ISceneFlow.h"

namespace Scenes::Commons {

class SceneCtlr : public Platform::Component, public ISceneCtlr {
public:
    // Both complete at once.
    Platform::Task<void> Enter() override;
    Platform::Task<void> Exit() override;

protected:
    // Loads the scene through the scene changer. A load that fails (a scene not built into the
    // game) leaves the transition covering the screen: it is uncovered, so this scene stays
    // usable, and the failure is passed on.
    static Platform::Task<void> LoadScene(std::string scene);
};

}  // namespace Scenes::Commons
