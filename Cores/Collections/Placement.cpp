/*
 * Keeps a piece's layer pointer and cell, and tells placement observers when the piece is
 * inserted, removed or shifted. The fields are set before the notice goes out, so an observer that
 * reads the piece sees the new state. The store here records the cell alone and puts it back
 * without any notice.
 */
#include "Cores/Collections/Placement.h"

#include <algorithm>

namespace Cores::Collections {

class Placement::CellStore final : public Recordables::RecordStore {
public:
    std::uint32_t Add(Recordables::RecordableObject& object) override {
        mCells.push_back(Of(object).mPos);
        return std::uint32_t(mCells.size() - 1);
    }
    // Drops the states from index on: with index 2, states 0 and 1 stay.
    void Truncate(std::uint32_t index) override { mCells.resize(index); }
    bool Holds(Recordables::RecordableObject& object, std::uint32_t index) override { return Of(object).mPos == mCells[index]; }
    void Restore(std::uint32_t index, Recordables::RecordableObject& object) override { Of(object).mPos = mCells[index]; }
    std::shared_ptr<Recordables::IRecordable> Snapshot(std::uint32_t index, Recordables::RecordableObject& owner) override {
        return MakeSnapshot(index, owner);
    }

private:
    // The store serves one class of pieces and its snapshots, all placements.
    static Placement& Of(Recordables::RecordableObject& object) { return static_cast<Placement&>(object); }

    std::vector<Int2> mCells;
};

std::unique_ptr<Recordables::RecordStore> Placement::MakeCellStore() { return std::make_unique<CellStore>(); }

void Placement::Change(Recordables::IRecordable& source, Recordables::IRecordable& target) {
    RecordableObject::Change(source, target);
    // The layer pointer is not carried over, so target keeps its own mArea.
    As<Placement>(target).mPos = As<Placement>(source).mPos;
}

void Placement::Inserted(IAreaBase* area, Int2 pos) {
    mArea = area;
    mPos = pos;
    mSubjectDelegate.NotifyObserver([&](PlacementUpdater& updater) { updater.OnInserted(area, pos); });
}

void Placement::Removed() {
    // mPos keeps the last cell, so Area() is what tells whether the piece is held.
    mArea = nullptr;
    mSubjectDelegate.NotifyObserver([](PlacementUpdater& updater) { updater.OnRemoved(); });
}

void Placement::Offseted(Int2 oldPos, Int2 newPos) {
    mPos = newPos;
    mSubjectDelegate.NotifyObserver([&](PlacementUpdater& updater) { updater.OnOffseted(oldPos, newPos); });
}

}  // namespace Cores::Collections
