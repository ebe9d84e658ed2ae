#include "Cores/Recordables/RecordableObject.h"

#include <typeinfo>

namespace Cores::Recordables {

void RecordableObject::NotifyChange(int startTurn, int endTurn) {
    // The snapshots are read per observer, so an unobserved object never asks for a missing turn.
    mSubjectDelegate.NotifyObserver([&](IUpdater& updater) { updater.OnChange(At(startTurn), At(endTurn)); });
}

void RecordableObject::Record(int turn) {
    if (!mHistory) {
        mOwnHistory = std::make_unique<RecordHistory>();
        mHistory = mOwnHistory.get();
    }
    // A second visit in the same walk stores nothing, so its snapshot is not even made.
    if (mHistory->Turn() != turn) {
        if (!mHistory->Empty() && IsUnchangedSince(*mHistory->Get(mHistory->Turn()))) {
            mHistory->Repeat(turn);
        } else {
            auto snapshot = Backup();
            Change(*this, *snapshot);
            mHistory->Record(turn, std::move(snapshot));
        }
    }
    NotifyChange(turn - 1, turn);
    GetNestingRecordables([turn](IRecordable* nested) {
        if (nested) nested->Record(turn);
    });
}

void RecordableObject::Undo(int turn) {
    auto& history = Recorded();
    auto snapshot = history.Goto(turn);
    Change(*snapshot, *this);
    NotifyChange(turn + 1, turn);
    GetNestingRecordables([turn](IRecordable* nested) {
        if (nested) nested->Undo(turn);
    });
}

void RecordableObject::Redo(int turn) {
    auto& history = Recorded();
    auto snapshot = history.Goto(turn);
    Change(*snapshot, *this);
    NotifyChange(turn - 1, turn);
    GetNestingRecordables([turn](IRecordable* nested) {
        if (nested) nested->Redo(turn);
    });
}

void RecordableObject::Reset(int turn) {
    auto& history = Recorded();
    auto first = history.Get(0);
    history.Record(turn, first);
    Change(*first, *this);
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
