#pragma once
// A posture: one awaitable step of visual change, queued on a view (or on the game controller)
// and run one at a time by its queue.

#include "Platform/Tasks/Task.h"

namespace StateMachines {

class IPosture {
public:
    virtual ~IPosture() = default;
    virtual Platform::Task<void> Execute() = 0;
};

class Posture : public IPosture {};

}  // namespace StateMachines
