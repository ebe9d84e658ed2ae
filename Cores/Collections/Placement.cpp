#include "Cores/Collections/Placement.h"

namespace Cores::Collections {

void Placement::Change(Recordables::IRecordable& source, Recordables::IRecordable& target) {
    RecordableObject::Change(source, target);
    As<Placement>(target).mPos = As<Placement>(source).mPos;
}

void Placement::Inserted(IAreaBase* area, Int2 pos) {
    mArea = area;
    mPos = pos;
    mSubjectDelegate.NotifyObserver([&](PlacementUpdater& updater) { updater.OnInserted(area, pos); });
}

void Placement::Removed() {
    mArea = nullptr;
    mSubjectDelegate.NotifyObserver([](PlacementUpdater& updater) { updater.OnRemoved(); });
}

void Placement::Offseted(Int2 oldPos, Int2 newPos) {
    mPos = newPos;
    mSubjectDelegate.NotifyObserver([&](PlacementUpdater& updater) { updater.OnOffseted(oldPos, newPos); });
}

}  // namespace Cores::Collections
