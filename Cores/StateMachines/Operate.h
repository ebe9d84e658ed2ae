#pragma once
// Records handed to observers that tell what an operation did, and the command base.

namespace Cores::StateMachines {

class IOperate {
public:
    virtual ~IOperate() = default;
};

class Operate : public IOperate {};

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

class Command : public ICommand {
public:
    Command() = default;
};

}  // namespace Cores::StateMachines
