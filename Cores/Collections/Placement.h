#pragma once
// The base of every piece: its layer, its cell and the placement notices.

#include "Cores/Collections/IPlacement.h"
#include "Cores/Recordables/RecordableObject.h"

namespace Cores::Collections {

class Placement : public Recordables::RecordableObject, public virtual IPlacement {
public:
    CORES_SUBJECT_USING(Recordables::RecordableObject);

    void Change(Recordables::IRecordable& source, Recordables::IRecordable& target) override;
    IAreaBase* Area() const override { return mArea; }
    Int2 Pos() const override { return mPos; }
    void Inserted(IAreaBase* area, Int2 pos) override;
    void Removed() override;
    void Offseted(Int2 oldPos, Int2 newPos) override;

    void AddObserver(Observers::IObserver<PlacementUpdater>* observer) override { AddPlacementObserver(observer); }
    void RemoveObserver(Observers::IObserver<PlacementUpdater>* observer) override { RemovePlacementObserver(observer); }
    void NotifyObserver(const std::function<void(PlacementUpdater&)>& action) override {
        mSubjectDelegate.NotifyObserver(action);
    }

protected:
    // Where a piece whose recorded state is its cell alone keeps its states: eight bytes each.
    static std::unique_ptr<Recordables::RecordStore> MakeCellStore();

    Placement() = default;
    // A snapshot refers to the same layer.
    Placement(const Placement& source) : IRecordable(), IPlacement(), RecordableObject(source), mArea(source.mArea) {}

    void SetPos(Int2 pos) { mPos = pos; }
    void SetArea(IAreaBase* area) { mArea = area; }

    void AddPlacementObserver(Observers::IObserverBase* observer) {
        AddRecordableObserver(observer);
        mSubjectDelegate.AddObserver(observer);
    }
    void RemovePlacementObserver(Observers::IObserverBase* observer) {
        RemoveRecordableObserver(observer);
        mSubjectDelegate.RemoveObserver(observer);
    }

private:
    class CellStore;

    IAreaBase* mArea = nullptr;  // the layer that holds this piece; not owned
    Int2 mPos;
    Observers::SubjectDelegate<PlacementUpdater> mSubjectDelegate;
};

}  // namespace Cores::Collections
