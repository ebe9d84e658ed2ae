#pragma once
// Fixed-size recordable grids of pieces: areas, and rinks whose pieces move.

#include <memory>
#include <span>

#include "Cores/Collections/IPlacement.h"
#include "Cores/Models/Vector4Int.h"
#include "TovikCores/Tools/Errors.h"

namespace Cores::Collections {

class AreaUpdater : public virtual Recordables::RecordableUpdater {
public:
    virtual void OnResize(Int2 start, Int2 end, Models::Vector4Int rect) { (void)start, (void)end, (void)rect; }
};

// The untyped face of a layer.
class IAreaBase : public virtual Recordables::IRecordable {
public:
    using IUpdater = AreaUpdater;

    virtual Int2 Size() const = 0;
    virtual bool Contains(int x, int y) const = 0;
    // The item must be of the layer's kind, else an invalid-cast error "item(item) should be T".
    virtual void InsertObject(int x, int y, std::shared_ptr<IPlacement> item) = 0;
    virtual void Remove(int x, int y) = 0;
    // The item in the cell, none when empty or outside.
    virtual IPlacement* GetObject(int x, int y) const = 0;
    virtual void Resize(Models::Vector4Int rect) = 0;
};

template <typename T> class AreaItemUpdater : public virtual AreaUpdater {
public:
    virtual void OnInsertItem(int x, int y, const std::shared_ptr<T>& item) { (void)x, (void)y, (void)item; }
    virtual void OnRemoveItem(int x, int y, const std::shared_ptr<T>& item) { (void)x, (void)y, (void)item; }
    virtual void OnOffsetItem(Int2 start, Int2 end, const std::shared_ptr<T>& item) { (void)start, (void)end, (void)item; }
};

template <typename T> class IArea : public virtual IAreaBase, public virtual Observers::ISubject<AreaItemUpdater<T>> {
public:
    using IUpdater = AreaItemUpdater<T>;
    CORES_SUBJECT_USING(IAreaBase);
    CORES_SUBJECT_USING(Observers::ISubject<AreaItemUpdater<T>>);

    virtual void Insert(int x, int y, std::shared_ptr<T> item) = 0;
    // The cell's item; an empty pointer when the cell is empty or outside.
    virtual const std::shared_ptr<T>& Get(int x, int y) const = 0;
    // Every cell row by row from y = 0 upwards, x rising; empty cells included.
    virtual std::span<const std::shared_ptr<T>> Items() const = 0;
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }
};

class IRinkBase;

class MovementUpdater : public virtual PlacementUpdater {
public:
    virtual void OnMoved(IRinkBase* rink, Int2 start, Int2 end) { (void)rink, (void)start, (void)end; }
};

// A piece that moves within a rink.
class IMovement : public virtual IPlacement {
public:
    using IUpdater = MovementUpdater;
    // The layer as a rink; none when in no layer, an invalid-cast error when the layer is no rink.
    virtual IRinkBase* Rink() const;
    virtual void Moved(Int2 start, Int2 end) = 0;
};

class IRinkBase : public virtual IAreaBase {
public:
    virtual void MoveObject(Int2 start, Int2 end, std::shared_ptr<IPlacement> item) = 0;
};

template <typename T> class RinkItemUpdater : public virtual AreaItemUpdater<T> {
public:
    virtual void OnMoveItem(Int2 start, Int2 end, const std::shared_ptr<T>& item) { (void)start, (void)end, (void)item; }
};

template <typename T>
class IRink : public virtual IRinkBase, public virtual IArea<T>, public virtual Observers::ISubject<RinkItemUpdater<T>> {
public:
    using IUpdater = RinkItemUpdater<T>;
    CORES_SUBJECT_USING(IArea<T>);
    CORES_SUBJECT_USING(Observers::ISubject<RinkItemUpdater<T>>);

    virtual void Move(Int2 start, Int2 end, std::shared_ptr<T> item) = 0;
};

}  // namespace Cores::Collections

namespace Cores::Collections {

inline IRinkBase* IMovement::Rink() const {
    auto* area = Area();
    if (!area) return nullptr;
    auto* rink = dynamic_cast<IRinkBase*>(area);
    if (!rink) throw TovikCores::Tools::InvalidCastError();
    return rink;
}

}  // namespace Cores::Collections
