#pragma once
// One play: the stack of entered plates and the player's commands on the active one.

#include <memory>

#include "Cores/Models/IPlate.h"

namespace Cores::Models {

class IGame;

// What one swipe of the active plate raised; each record is empty when not raised.
class GameSwipeOperate : public StateMachines::Operate {
public:
    std::shared_ptr<PlateFlingOperate> FlingOperate;
    std::shared_ptr<PlateExitOperate> ExitOperate;
    std::shared_ptr<PlateTeleportOperate> TeleportOperate;
    std::shared_ptr<PlateCompletedOperate> CompletedOperate;
};

// Observers of the game implement every event.
class GameUpdater : public virtual Observers::IUpdaterBase {
public:
    virtual void OnEnterPlate(IPlate* plate) = 0;
    virtual void OnExitPlate() = 0;
    virtual void OnLoadPlate(IPlate* plate) = 0;
    virtual void OnUnloadPlate() = 0;
    virtual void OnNoPlateToPeekWhenExitPlate() = 0;
    virtual void OnChange(IGame* start, IGame* end) = 0;
    virtual void OnSwipe(const std::shared_ptr<GameSwipeOperate>& operate) = 0;
};

class ICommands {
public:
    virtual ~ICommands() = default;
    virtual bool Swipe(Int2 direction) = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual void Reset() = 0;
    virtual void Pop() = 0;
};

class IGame : public virtual ICommands, public virtual Observers::ISubject<GameUpdater> {
public:
    using IUpdater = GameUpdater;

    // The top of the stack; empty when the stack is.
    virtual std::shared_ptr<IPlate> ActivePlate() const = 0;
    virtual void EnterPlate(std::shared_ptr<IPlate> plate) = 0;
    virtual void ExitPlate() = 0;
    virtual bool IsRootActivePlate() const = 0;
};

}  // namespace Cores::Models
