#pragma once
// Turn-based snapshot history shared by every model object.

#include <functional>
#include <memory>

#include "Cores/Observers/Subject.h"

namespace Cores::Recordables {

class IRecordable;
class RecordableObject;

class RecordableUpdater : public virtual Observers::IUpdaterBase {
public:
    // The snapshot before and after a record, undo, redo or reset.
    virtual void OnChange(IRecordable* start, IRecordable* end) { (void)start, (void)end; }
};

// Called with each nested object in turn; each call finishes that object's walk before the next.
using NestingVisitor = std::function<void(IRecordable*)>;

class IRecordable : public virtual Observers::ISubject<RecordableUpdater> {
public:
    using IUpdater = RecordableUpdater;

    virtual bool Undoable() const = 0;
    virtual bool Redoable() const = 0;
    virtual bool Resetable() const = 0;
    virtual void Record() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual void Reset() = 0;
    virtual void Record(int turn) = 0;
    virtual void Undo(int turn) = 0;
    virtual void Redo(int turn) = 0;
    virtual void Reset(int turn) = 0;
    // The objects that follow this one through each turn, produced while the walk goes on.
    virtual void GetNestingRecordables(const NestingVisitor& visit) = 0;
    virtual std::shared_ptr<IRecordable> Backup() const = 0;
    // Copies the recorded state from source to target.
    virtual void Change(IRecordable& source, IRecordable& target) = 0;
    // The snapshot of the current turn.
    virtual IRecordable* Source() const = 0;
    // The object behind this face (every recordable of the model is one).
    virtual RecordableObject* AsRecordableObject() = 0;
};

}  // namespace Cores::Recordables
