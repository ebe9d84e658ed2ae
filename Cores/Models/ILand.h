/*
 * Combines tile, graph fragment, fruit and pairing into the interface of a land. Both pairing
 * calls go through State, so an implementation has only that one value to keep.
 */
#pragma once
// One cell of a target shape, painted with a fruit; lands never move.

#include <cstdint>

#include "Cores/Collections/IGraph.h"
#include "Cores/Models/Enums.h"
#include "Cores/Models/Tile.h"

namespace Cores::Models {

// Only declared, because IGroups.h includes this header and the reverse include would be circular.
class IContour;

class LandUpdater : public virtual TileUpdater, public virtual Collections::FragmentUpdater {};

class ILand : public virtual ITile,
              public virtual Collections::IFragment,
              public virtual IFruitable,
              public virtual IPairable,
              public virtual Observers::ISubject<LandUpdater> {
public:
    using IUpdater = LandUpdater;
    CORES_SUBJECT_USING(ITile);
    CORES_SUBJECT_USING(Observers::ISubject<LandUpdater>);

    enum class EState : std::int32_t { Idle = 0, Paired = 1 };

    virtual EState State() const = 0;
    virtual void State(EState state) = 0;
    bool IsPaired() const override { return State() == EState::Paired; }
    // ILand adds no opposite call; State(EState::Idle) is what ends a pairing.
    void SetPaired() override { State(EState::Paired); }
    virtual IContour* Graph() const = 0;
};

}  // namespace Cores::Models
