#pragma once
// A motion: one player command, run to its end synchronously when its queue lets it run.

namespace StateMachines {

class IMotion {
public:
    virtual ~IMotion() = default;
    virtual void Execute() = 0;
};

class Motion : public IMotion {};

}  // namespace StateMachines
