#pragma once
// The playable board of one chapter and the records its swipe hands to observers.

#include <cstdint>
#include <memory>
#include <string>

#include "Cores/Models/IWare.h"
#include "Cores/StateMachines/Operate.h"

namespace Cores::Models {

class IGame;

// The swipe moved something.
class PlateFlingOperate : public StateMachines::Operate {};
// An awake Plib arrived on an exit.
class PlateExitOperate : public StateMachines::Operate {};
// An awake Plib arrived on a teleport.
class PlateTeleportOperate : public StateMachines::Operate {
public:
    explicit PlateTeleportOperate(std::shared_ptr<ITeleport> teleport) : Teleport(std::move(teleport)) {}
    std::shared_ptr<ITeleport> Teleport;
};
// The board became completed.
class PlateCompletedOperate : public StateMachines::Operate {};

class PlateUpdater : public virtual WareUpdater {
public:
    virtual void OnFling(const std::shared_ptr<PlateFlingOperate>& operate) { (void)operate; }
    virtual void OnTriggerExit(const std::shared_ptr<PlateExitOperate>& operate) { (void)operate; }
    virtual void OnTriggerTeleport(const std::shared_ptr<PlateTeleportOperate>& operate) { (void)operate; }
    virtual void OnCompleted(const std::shared_ptr<PlateCompletedOperate>& operate) { (void)operate; }
};

class IPlate : public virtual IWare, public virtual Observers::ISubject<PlateUpdater> {
public:
    using IUpdater = PlateUpdater;
    CORES_SUBJECT_USING(IWare);
    CORES_SUBJECT_USING(Observers::ISubject<PlateUpdater>);

    enum class EState : std::int32_t { Active = 0, Completed = 1 };

    virtual const std::string& Story() const = 0;
    virtual void Story(std::string story) = 0;
    virtual const std::string& Chapter() const = 0;
    virtual void Chapter(std::string chapter) = 0;
    // The game that has this plate loaded; not owned.
    virtual IGame* Game() const = 0;
    virtual EState State() const = 0;
    virtual void Loaded(IGame* game) = 0;
    virtual void Unloaded() = 0;
    // Moves every awake group one swipe in direction; true when something moved.
    virtual bool Swipe(Int2 direction) = 0;
};

}  // namespace Cores::Models
