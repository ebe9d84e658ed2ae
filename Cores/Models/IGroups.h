#pragma once
// Glue groups: a collage of Plibs moves as one; a contour of lands is one target shape.

#include "Cores/Collections/IGraph.h"
#include "Cores/Models/ILand.h"
#include "Cores/Models/IPlib.h"

namespace Cores::Models {

class CollageUpdater : public virtual Collections::GraphUpdater, public virtual FlingUpdater {};

class ICollage : public virtual Collections::IGraphOf<IPlib>,
                 public virtual IPairable,
                 public virtual IFlingTransaction,
                 public virtual ISlideTransaction,
                 public virtual Observers::ISubject<CollageUpdater> {
public:
    using IUpdater = CollageUpdater;
    CORES_SUBJECT_USING(Collections::IGraphOf<IPlib>);
    CORES_SUBJECT_USING(Observers::ISubject<CollageUpdater>);

    virtual void Wakeup() = 0;
    // Every Plib asleep (true for an empty group).
    virtual bool IsSleep() const = 0;
    // Every Plib awake (true for an empty group).
    virtual bool IsActive() const = 0;
};

class IContour : public virtual Collections::IGraphOf<ILand>, public virtual IPairable {
public:
    // Pairs with collage when both share their fruit and cover the same cells.
    virtual bool CheckPaired(ICollage* collage) = 0;
};

}  // namespace Cores::Models
