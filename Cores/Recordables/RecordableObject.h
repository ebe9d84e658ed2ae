#pragma once
// The base of every recordable model object.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Cores/Recordables/History.h"
#include "Cores/Recordables/IRecordable.h"
#include "TovikCores/Tools/Errors.h"

namespace Cores::Recordables {

class RecordableObject;

// The recorded states of one object, by index; every stored turn names one. A class keeps them in
// the form it finds small, and makes a snapshot object of a state when its history asks for one.
class RecordStore {
public:
    virtual ~RecordStore() = default;
    // Keeps the object's state as the next index.
    virtual std::uint32_t Add(RecordableObject& object) = 0;
    // Forgets every state from index on.
    virtual void Truncate(std::uint32_t index) = 0;
    // Whether the object's state equals state index.
    virtual bool Holds(RecordableObject& object, std::uint32_t index) = 0;
    // Gives the object state index.
    virtual void Restore(std::uint32_t index, RecordableObject& object) = 0;
    // A snapshot of state index, made anew unless the store keeps it; owner is the object whose
    // history this is.
    virtual std::shared_ptr<IRecordable> Snapshot(std::uint32_t index, RecordableObject& owner) = 0;

protected:
    // A new snapshot of the owner given state index.
    std::shared_ptr<IRecordable> MakeSnapshot(std::uint32_t index, RecordableObject& owner);
};

// The snapshots a history has handed out, by the index of their state.
//
// Lifetime of a snapshot handed out (the start and end of an OnChange, or Source()): the history
// keeps it until its object's next notice has been sent, that is through the object's next record,
// undo, redo or reset, and on while each notice names it again, but never past the turns that name
// its state. A plain pointer to it is good until then. An observer that uses it later, as a Plib
// view does in its queued change, shares its ownership (a Plib snapshot's shared_from_this) and
// keeps it as long as it needs. While the history keeps a state's snapshot it hands out that same
// object, later a new one of equal state. The compact stores (pieces, layers, Plibs, the board)
// keep no snapshot themselves, so a long history costs only their states.
class HandedSnapshots {
public:
    // The snapshot of state index, made by make() unless it is kept.
    template <typename TMake> IRecordable* Get(std::uint32_t index, TMake&& make) {
        if (!mHanded) mHanded = std::make_unique<std::vector<Handed>>();
        for (auto& handed : *mHanded)
            if (handed.index == index) {
                handed.named = true;
                return handed.snapshot.get();
            }
        mHanded->push_back({index, true, make()});
        return mHanded->back().snapshot.get();
    }
    bool Empty() const { return !mHanded || mHanded->empty(); }
    // Around a notice: what it does not name again is let go when it has been sent.
    void BeginNotice() {
        if (mHanded)
            for (auto& handed : *mHanded) handed.named = false;
    }
    void EndNotice() {
        if (mHanded) std::erase_if(*mHanded, [](const Handed& handed) { return !handed.named; });
    }
    // Lets go of the snapshots of every state from index on.
    void DropFrom(std::uint32_t index) {
        if (mHanded) std::erase_if(*mHanded, [&](const Handed& handed) { return handed.index >= index; });
    }

private:
    struct Handed {
        std::uint32_t index;
        bool named;  // by the open notice, or since the last one
        std::shared_ptr<IRecordable> snapshot;
    };
    // Made at the first snapshot handed out, so an unobserved object pays one pointer.
    std::unique_ptr<std::vector<Handed>> mHanded;
};

// The turns of one object and the states they name. The object owns it; its snapshots share it.
class RecordHistory {
public:
    RecordHistory(RecordableObject& owner, std::unique_ptr<RecordStore> store)
        : mStore(std::move(store)), mOwner(owner) {}

    int Turn() const { return mTurns.Turn(); }
    bool Undoable() const { return mTurns.Undoable(); }
    bool Redoable() const { return mTurns.Redoable(); }
    bool Resetable() const { return mTurns.Resetable(); }
    bool Empty() const { return mTurns.Empty(); }
    // The number of stored turns.
    std::size_t Count() const { return mTurns.Count(); }
    // The snapshot of a stored turn, alive as HandedSnapshots tells; a turn not stored is out of range.
    IRecordable* Get(int turn) const {
        std::uint32_t index = mTurns.Get(turn);
        return mHanded.Get(index, [&] { return mStore->Snapshot(index, mOwner); });
    }

private:
    friend class RecordableObject;
    // Stores the object's state under turn, as the current state again when it has not changed.
    void Record(int turn, RecordableObject& object);
    // Stores the first turn's state again under turn and gives it to the object.
    void Reset(int turn, RecordableObject& object);
    // Makes turn current and gives its state to the object.
    void Goto(int turn, RecordableObject& object) { mStore->Restore(mTurns.Goto(turn), object); }
    // Forgets the states that no stored turn names any more.
    void Truncate();

    History<std::uint32_t> mTurns;
    std::unique_ptr<RecordStore> mStore;
    mutable HandedSnapshots mHanded;  // a cache: handing a snapshot out changes no recorded state
    RecordableObject& mOwner;
};

class RecordableObject : public virtual IRecordable {
public:
    bool Undoable() const override { return mHistory && mHistory->Undoable(); }
    bool Redoable() const override { return mHistory && mHistory->Redoable(); }
    bool Resetable() const override { return mHistory && mHistory->Resetable(); }
    void Record() override { Record(mHistory ? mHistory->Turn() + 1 : 0); }
    void Undo() override { Undo(Recorded().Turn() - 1); }
    void Redo() override { Redo(Recorded().Turn() + 1); }
    void Reset() override { Reset(Recorded().Turn() + 1); }
    void Record(int turn) override;
    void Undo(int turn) override;
    void Redo(int turn) override;
    void Reset(int turn) override;
    void GetNestingRecordables(const NestingVisitor&) override {}
    void Change(IRecordable& source, IRecordable& target) override;
    IRecordable* Source() const override { return Recorded().Get(Recorded().Turn()); }
    RecordableObject* AsRecordableObject() final { return this; }

    void AddObserver(Observers::IObserver<IUpdater>* observer) override { AddRecordableObserver(observer); }
    void RemoveObserver(Observers::IObserver<IUpdater>* observer) override { RemoveRecordableObserver(observer); }
    void NotifyObserver(const std::function<void(IUpdater&)>& action) override { mSubjectDelegate.NotifyObserver(action); }

    // The history this object records into; none before its first record.
    const RecordHistory* GetHistory() const { return mHistory; }

protected:
    RecordableObject() = default;
    // A snapshot starts without history and observers.
    RecordableObject(const RecordableObject&) : IRecordable() {}
    RecordableObject& operator=(const RecordableObject&) = delete;

    // Where this object keeps its recorded states: by default its snapshot objects, made by Backup and
    // Change at each turn that changed the object.
    virtual std::unique_ptr<RecordStore> MakeStore();
    // Whether this object's recorded state equals the snapshot's (one of its own); a record then
    // stores that snapshot again instead of a new one.
    virtual bool IsUnchangedSince(IRecordable& snapshot) {
        (void)snapshot;
        return false;
    }

    void AddRecordableObserver(Observers::IObserverBase* observer) { mSubjectDelegate.AddObserver(observer); }
    void RemoveRecordableObserver(Observers::IObserverBase* observer) { mSubjectDelegate.RemoveObserver(observer); }

    // source or target of a Change as the class T that overrides it; the base Change has checked
    // that both are of the live object's class, which derives T along its class chain.
    template <typename T> static T& As(IRecordable& object) { return static_cast<T&>(*object.AsRecordableObject()); }

private:
    class SnapshotStore;

    RecordHistory& Recorded() const {
        if (!mHistory) throw TovikCores::Tools::IndexOutOfRangeError();
        return *mHistory;
    }
    // Nothing to do, inline, for an object that nobody observes and that has no snapshot handed out.
    void NotifyChange(int startTurn, int endTurn) {
        if (!mSubjectDelegate.Empty() || !mHistory->mHanded.Empty()) SendChange(startTurn, endTurn);
    }
    void SendChange(int startTurn, int endTurn);

    // A live object owns its history, kept beside its state; its snapshots only point to it.
    std::optional<RecordHistory> mOwnHistory;
    RecordHistory* mHistory = nullptr;
    Observers::SubjectDelegate<IUpdater> mSubjectDelegate;
};

}  // namespace Cores::Recordables
