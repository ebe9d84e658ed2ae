/*
 * Builds a board's layers at matching sizes, lists the groups found on them and takes part in
 * recording. Groups are not stored here: they are read from the pieces of a layer each time, so a
 * list holds only for the layer as it stood at the call.
 */
#include "Cores/Models/Ware.h"


#include "Cores/Collections/Area.h"

namespace Cores::Models {

// The gap layer is finer than the others: a board of 3 by 2 cells gets 7 by 5 gaps.
Ware::Ware(int width, int height)
    : mSize(width, height),
      mGrounds(Collections::Area<IGround>::Create(width, height)),
      mGaps(Collections::Area<IGap>::Create(2 * width + 1, 2 * height + 1)),
      mLands(Collections::Area<ILand>::Create(width, height)),
      mProps(Collections::Area<IProp>::Create(width, height)),
      mPlibs(Collections::Rink<IPlib>::Create(width, height)) {}

Ware::Ware(const Ware& source)
    : Recordables::IRecordable(), IWare(), RecordableObject(source), mSize(source.mSize), mGrounds(source.mGrounds),
      mGaps(source.mGaps), mLands(source.mLands), mProps(source.mProps), mPlibs(source.mPlibs) {}

namespace {
template <typename TGroup> std::vector<std::shared_ptr<TGroup>> Shares(const std::vector<TGroup*>& groups) {
    std::vector<std::shared_ptr<TGroup>> shares;
    shares.reserve(groups.size());
    // The aliasing constructor points at the group but shares the reference count of SharedGraph,
    // so no second owner arises.
    for (auto* group : groups) shares.push_back(std::shared_ptr<TGroup>(group->SharedGraph(), group));
    return shares;
}
}  // namespace

std::vector<std::shared_ptr<ICollage>> Ware::CollagesOf(const Collections::IRink<IPlib>& plibs) {
    return Shares(GroupsOf<ICollage>(plibs, [](std::size_t, ICollage*) {}));
}

std::vector<std::shared_ptr<IContour>> Ware::ContoursOf(const Collections::IArea<ILand>& lands) {
    return Shares(GroupsOf<IContour>(lands, [](std::size_t, IContour*) {}));
}

void Ware::GetNestingRecordables(const Recordables::NestingVisitor& visit) {
    visit(mGrounds.get());
    visit(mLands.get());
    // Read only now, after the lands of this turn are restored.
    for (auto& contour : ContoursOf(*mLands)) visit(contour.get());
    visit(mProps.get());
    visit(mPlibs.get());
    // As with the contours, the groups depend on the layer visited just before, so this order must
    // stay.
    for (auto& collage : CollagesOf(*mPlibs)) visit(collage.get());
}

void Ware::Change(Recordables::IRecordable& source, Recordables::IRecordable& target) {
    RecordableObject::Change(source, target);
    As<Ware>(target).mSize = As<Ware>(source).mSize;
}

}  // namespace Cores::Models
