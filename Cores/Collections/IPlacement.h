#pragma once
// A piece held by a layer: it knows its layer and its cell.

#include "Cores/Collections/Glues.h"
#include "Cores/Recordables/IRecordable.h"
#include "Platform/Base/Math.h"

namespace Cores::Collections {

class IAreaBase;

class PlacementUpdater : public virtual Recordables::RecordableUpdater {
public:
    virtual void OnInserted(IAreaBase* area, Int2 pos) { (void)area, (void)pos; }
    virtual void OnRemoved() {}
    virtual void OnOffseted(Int2 oldPos, Int2 newPos) { (void)oldPos, (void)newPos; }
};

class IPlacement : public virtual Recordables::IRecordable, public virtual Observers::ISubject<PlacementUpdater> {
public:
    using IUpdater = PlacementUpdater;
    CORES_SUBJECT_USING(Recordables::IRecordable);
    CORES_SUBJECT_USING(Observers::ISubject<PlacementUpdater>);

    virtual IAreaBase* Area() const = 0;
    virtual Int2 Pos() const = 0;
    virtual void Inserted(IAreaBase* area, Int2 pos) = 0;
    virtual void Removed() = 0;
    virtual void Offseted(Int2 oldPos, Int2 newPos) = 0;
};

// A piece with glue flags (the Plib and the land).
class INeighborhood {
public:
    virtual ~INeighborhood() = default;
    virtual Collections::Glues Glues() const = 0;
    // direction is the side on which neighbor lies; other directions change nothing.
    virtual void Glued(Int2 direction, INeighborhood* neighbor) = 0;
    virtual void Deglued(Int2 direction, INeighborhood* neighbor) = 0;
};

}  // namespace Cores::Collections
