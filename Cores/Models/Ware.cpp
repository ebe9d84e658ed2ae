#include "Cores/Models/Ware.h"

#include <unordered_set>

#include "Cores/Collections/Area.h"

namespace Cores::Models {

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
template <typename Group, typename Layer, typename GroupOf>
std::vector<std::shared_ptr<Group>> GroupsOf(const Layer& layer, GroupOf groupOf) {
    std::vector<std::shared_ptr<Group>> groups;
    std::unordered_set<Group*> seen;
    seen.reserve(64);
    Group* last = nullptr;  // neighbours in a row are often of one group
    for (auto& piece : layer) {
        if (!piece) continue;
        Group* group = groupOf(*piece);
        if (group == last) continue;
        last = group;
        if (seen.insert(group).second) groups.push_back(std::shared_ptr<Group>(group->SharedGraph(), group));
    }
    return groups;
}
}  // namespace

std::vector<std::shared_ptr<ICollage>> Ware::CollagesOf(const Collections::IRink<IPlib>& plibs) {
    return GroupsOf<ICollage>(plibs, [](const IPlib& plib) { return plib.Graph(); });
}

std::vector<std::shared_ptr<IContour>> Ware::ContoursOf(const Collections::IArea<ILand>& lands) {
    return GroupsOf<IContour>(lands, [](const ILand& land) { return land.Graph(); });
}

void Ware::GetNestingRecordables(const Recordables::NestingVisitor& visit) {
    visit(mGrounds.get());
    visit(mLands.get());
    // Read only now, after the lands of this turn are restored.
    for (auto& contour : ContoursOf(*mLands)) visit(contour.get());
    visit(mProps.get());
    visit(mPlibs.get());
    for (auto& collage : CollagesOf(*mPlibs)) visit(collage.get());
}

void Ware::Change(Recordables::IRecordable& source, Recordables::IRecordable& target) {
    RecordableObject::Change(source, target);
    As<Ware>(target).mSize = As<Ware>(source).mSize;
}

}  // namespace Cores::Models
