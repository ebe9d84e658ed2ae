/*
 * Keeps a land's group pointer, glue flags and recorded values in step with the contour it belongs
 * to, and tells observers after its group has changed.
 */
#include "Cores/Models/Land.h"

#include "Cores/Models/Collage.h"
#include "TovikCores/Tools/Errors.h"

namespace Cores::Models {

// The fruit is set before the body hands this to the new group, at a time when no shared pointer
// owns the land yet.
Land::Land(EFruit fruit) : mFruit(fruit) { mGraph = Contour::CreateFrom(this); }

Land::Land(const Land& source)
    : Recordables::IRecordable(), Collections::IPlacement(), ITile(), Collections::INeighborhood(),
      Collections::IFragment(), IFruitable(), IPairable(), ILand(), Tile(source), mGraph(source.mGraph) {}

void Land::Change(Recordables::IRecordable& source, Recordables::IRecordable& target) {
    Placement::Change(source, target);
    auto& from = As<Land>(source);
    auto& to = As<Land>(target);
    to.mFruit = from.mFruit;
    to.mState = from.mState;
}

bool Land::IsUnchangedSince(Recordables::IRecordable& snapshot) {
    auto& other = As<Land>(snapshot);
    return Pos() == other.Pos() && mFruit == other.mFruit && mState == other.mState;
}

void Land::Joined(Collections::IGraph* graph) {
    auto contour = std::dynamic_pointer_cast<IContour>(graph->SharedGraph());
    // Thrown before mGraph is assigned, so a graph of the wrong kind leaves the land in its old
    // group.
    if (!contour) throw TovikCores::Tools::InvalidCastError();
    mGraph = std::move(contour);
    mSubjectDelegate.NotifyObserver([&](LandUpdater& updater) { updater.OnJoined(graph); });
}

void Land::Separated(Collections::IGraph* graph) {
    // Stored before the notification, so observers already see the new group through Graph().
    mGraph = Contour::SeparateFrom(this, dynamic_cast<IContour*>(graph));
    mSubjectDelegate.NotifyObserver([](LandUpdater& updater) { updater.OnSeparated(); });
}

bool Land::CanGlue(const Collections::IFragment* other) const {
    Int2 d = other->Pos() - Pos();
    // A neighbour at distance (1, 0) gives 1 and passes; a diagonal one gives 2 and the same cell
    // 0. Fruit is not compared here.
    return std::abs(d.x) + std::abs(d.y) == 1;
}

void Land::Glued(Int2 direction, Collections::INeighborhood*) {
    // A direction for which there is no flag is ignored.
    if (auto* flag = mGlues.Side(direction)) *flag = true;
}

void Land::Deglued(Int2 direction, Collections::INeighborhood*) {
    if (auto* flag = mGlues.Side(direction)) *flag = false;
}

}  // namespace Cores::Models
