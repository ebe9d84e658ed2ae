#include "Cores/Recordables/RecordableObject.h"

#include <algorithm>
#include <typeinfo>

namespace Cores::Recordables {

// The states as whole snapshot objects.
class RecordableObject::SnapshotStore final : public RecordStore {
public:
    std::uint32_t Add(RecordableObject& object) override {
        auto snapshot = object.Backup();
        object.Change(object, *snapshot);
        mSnapshots.push_back(std::move(snapshot));
        return std::uint32_t(mSnapshots.size() - 1);
    }
    void Truncate(std::uint32_t index) override { mSnapshots.resize(index); }
    bool Holds(RecordableObject& object, std::uint32_t index) override {
        return object.IsUnchangedSince(*mSnapshots[index]);
    }
    void Restore(std::uint32_t index, RecordableObject& object) override { object.Change(*mSnapshots[index], object); }
    std::shared_ptr<IRecordable> Snapshot(std::uint32_t index, RecordableObject&) override { return mSnapshots[index]; }

private:
    std::vector<std::shared_ptr<IRecordable>> mSnapshots;
};

std::shared_ptr<IRecordable> RecordStore::MakeSnapshot(std::uint32_t index, RecordableObject& owner) {
    auto snapshot = owner.Backup();
    owner.Change(owner, *snapshot);
    Restore(index, *snapshot->AsRecordableObject());
    return snapshot;
}

std::unique_ptr<RecordStore> RecordableObject::MakeStore() { return std::make_unique<SnapshotStore>(); }

void RecordHistory::Record(int turn, RecordableObject& object) {
    if (!mTurns.Empty()) {
        std::uint32_t current = mTurns.Get(mTurns.Turn());
        if (mStore->Holds(object, current)) {
            if (mTurns.Record(turn, current)) Truncate();
            return;
        }
    }
    // The dropped turns go first, so that the new state takes the first free index.
    if (mTurns.Drop(turn)) Truncate();
    mTurns.Record(turn, mStore->Add(object));
}

void RecordHistory::Reset(int turn, RecordableObject& object) {
    std::uint32_t first = mTurns.Get(0);
    if (mTurns.Record(turn, first)) Truncate();
    mStore->Restore(first, object);
}

// States are added in turn order and a later one only ever names an earlier state again, so the
// states of the dropped turns are the last ones.
void RecordHistory::Truncate() {
    std::uint32_t used = mTurns.Empty() ? 0 : mTurns.Largest() + 1;
    mStore->Truncate(used);
    mHanded.DropFrom(used);
}

void RecordableObject::SendChange(int startTurn, int endTurn) {
    mHistory->mHanded.BeginNotice();
    // The snapshots are read per observer, so an unobserved object never asks for a missing turn.
    mSubjectDelegate.NotifyObserver(
        [&](IUpdater& updater) { updater.OnChange(mHistory->Get(startTurn), mHistory->Get(endTurn)); });
    mHistory->mHanded.EndNotice();
}

void RecordableObject::Record(int turn) {
    if (!mHistory) {
        mOwnHistory.emplace(*this, MakeStore());
        mHistory = &*mOwnHistory;
    }
    // A second visit in the same walk stores nothing.
    if (mHistory->Turn() != turn) mHistory->Record(turn, *this);
    NotifyChange(turn - 1, turn);
    GetNestingRecordables([turn](IRecordable* nested) {
        if (nested) nested->Record(turn);
    });
}

void RecordableObject::Undo(int turn) {
    Recorded().Goto(turn, *this);
    NotifyChange(turn + 1, turn);
    GetNestingRecordables([turn](IRecordable* nested) {
        if (nested) nested->Undo(turn);
    });
}

void RecordableObject::Redo(int turn) {
    Recorded().Goto(turn, *this);
    NotifyChange(turn - 1, turn);
    GetNestingRecordables([turn](IRecordable* nested) {
        if (nested) nested->Redo(turn);
    });
}

void RecordableObject::Reset(int turn) {
    Recorded().Reset(turn, *this);
    NotifyChange(turn - 1, turn);
    GetNestingRecordables([turn](IRecordable* nested) {
        if (nested) nested->Reset(turn);
    });
}

void RecordableObject::Change(IRecordable& source, IRecordable& target) {
    if (typeid(source) != typeid(target) || typeid(target) != typeid(*this)) throw TovikCores::Tools::InvalidCastError();
    auto& from = As<RecordableObject>(source);
    auto& to = As<RecordableObject>(target);
    if (!to.mHistory) to.mHistory = from.mHistory;
}

}  // namespace Cores::Recordables
