#pragma once
// The moving piece: a Plib of one fruit in the Plibs layer, always in one glue group.

#include <cstdint>

#include "Cores/Collections/IArea.h"
#include "Cores/Collections/IGraph.h"
#include "Cores/Models/Enums.h"
#include "Cores/Models/ITransactions.h"
#include "Cores/Models/Tile.h"

namespace Cores::Models {

class ICollage;
class IWare;

class PlibUpdater : public virtual TileUpdater,
                    public virtual Collections::MovementUpdater,
                    public virtual Collections::FragmentUpdater,
                    public virtual FlingUpdater {};

class IPlib : public virtual ITile,
              public virtual Collections::IMovement,
              public virtual Collections::IFragment,
              public virtual IFruitable,
              public virtual IGumable,
              public virtual IPairable,
              public virtual IFlingTransaction,
              public virtual ISlideTransaction,
              public virtual Observers::ISubject<PlibUpdater> {
public:
    using IUpdater = PlibUpdater;
    CORES_SUBJECT_USING(ITile);
    CORES_SUBJECT_USING(Observers::ISubject<PlibUpdater>);

    // Sleep: moves only when pushed; Active: moves on swipes; Paired: covers a land shape; Dead: never set.
    enum class EState : std::int32_t { Sleep = 0, Active = 1, Paired = 2, Dead = 3 };

    // The board the Plib was inserted into; not owned.
    virtual IWare* Ware() const = 0;
    virtual void Ware(IWare* ware) = 0;
    virtual EState State() const = 0;
    virtual void State(EState state) = 0;
    virtual void Wakeup() = 0;
    virtual bool IsSleep() const { return State() == EState::Sleep; }
    virtual bool IsActive() const { return State() == EState::Active; }
    bool IsPaired() const override { return State() == EState::Paired; }
    void SetPaired() override { State(EState::Paired); }
    virtual ICollage* Graph() const = 0;
};

}  // namespace Cores::Models
