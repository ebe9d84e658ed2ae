#pragma once
// The base of every scene controller. An override of Enter awaits the base first; an
// override of Exit does its own teardown first and awaits the base last.

#include "Platform/Engine/Component.h"
#include "Scripts/Scenes/Commons/ISceneFlow.h"

namespace Scenes::Commons {

class SceneCtlr : public Platform::Component, public ISceneCtlr {
public:
    // Both complete at once.
    Platform::Task<void> Enter() override;
    Platform::Task<void> Exit() override;
};

}  // namespace Scenes::Commons
