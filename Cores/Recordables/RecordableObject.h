#pragma once
// The base of every recordable model object.

#include <memory>

#include "Cores/Recordables/History.h"
#include "Cores/Recordables/IRecordable.h"
#include "TovikCores/Tools/Errors.h"

namespace Cores::Recordables {

class RecordableObject : public virtual IRecordable {
public:
    using RecordHistory = History<std::shared_ptr<IRecordable>>;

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
    IRecordable* Source() const override { return Recorded().Get(Recorded().Turn()).get(); }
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
    RecordHistory& Recorded() const {
        if (!mHistory) throw TovikCores::Tools::IndexOutOfRangeError();
        return *mHistory;
    }
    IRecordable* At(int turn) const { return mHistory->Get(turn).get(); }
    void NotifyChange(int startTurn, int endTurn);

    // A live object owns its history; its snapshots only point to it.
    std::unique_ptr<RecordHistory> mOwnHistory;
    RecordHistory* mHistory = nullptr;
    Observers::SubjectDelegate<IUpdater> mSubjectDelegate;
};

}  // namespace Cores::Recordables
