#pragma once
// A scene's own flow: entered when the scene starts; nothing in the game exits it, a scene
// ends when another one is loaded.

#include "Platform/Tasks/Task.h"

namespace Scenes::Commons {

class ISceneFlow {
public:
    virtual ~ISceneFlow() = default;
    virtual Platform::Task<void> Enter() = 0;
    virtual Platform::Task<void> Exit() = 0;
};

class ISceneCtlr : public ISceneFlow {
public:
    // Starts Enter as a fire-and-forget task and returns at once.
    void StartSceneFlow();
};

}  // namespace Scenes::Commons
