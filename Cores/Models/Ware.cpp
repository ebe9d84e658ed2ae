#include "Cores/Models/Ware.h"

#include <algorithm>
#include <functional>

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
template <typename TGroup, typename TPiece> std::vector<TGroup*> GroupsOf(const Collections::IArea<TPiece>& layer) {
    using Met = std::pair<TGroup*, std::size_t>;  // a group and a cell it is met at
    std::vector<Met> alone;  // groups of one piece: met at its cell only
    std::vector<Met> shared;
    auto items = layer.Items();
    TGroup* last = nullptr;  // neighbours in a row are often of one group
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        TGroup* group = items[i]->Graph();
        if (group == last) continue;
        last = group;
        if (group->Count() == 1 && group->At(0) == items[i].get()) alone.push_back({group, i});
        else shared.push_back({group, i});
    }
    // Each group of several pieces at its first cell, then all in cell order.
    auto byGroup = [](const Met& a, const Met& b) {
        return a.first != b.first ? std::less<TGroup*>()(a.first, b.first) : a.second < b.second;
    };
    auto byCell = [](const Met& a, const Met& b) { return a.second < b.second; };
    std::sort(shared.begin(), shared.end(), byGroup);
    shared.erase(std::unique(shared.begin(), shared.end(), [](const Met& a, const Met& b) { return a.first == b.first; }),
                 shared.end());
    std::sort(shared.begin(), shared.end(), byCell);
    std::vector<Met> met(alone.size() + shared.size());
    std::merge(alone.begin(), alone.end(), shared.begin(), shared.end(), met.begin(), byCell);
    std::vector<TGroup*> groups;
    groups.reserve(met.size());
    for (auto& m : met) groups.push_back(m.first);
    return groups;
}

template <typename TGroup> std::vector<std::shared_ptr<TGroup>> Shares(const std::vector<TGroup*>& groups) {
    std::vector<std::shared_ptr<TGroup>> shares;
    shares.reserve(groups.size());
    for (auto* group : groups) shares.push_back(std::shared_ptr<TGroup>(group->SharedGraph(), group));
    return shares;
}
}  // namespace

std::vector<ICollage*> Ware::CollagePointersOf(const Collections::IArea<IPlib>& plibs) {
    return GroupsOf<ICollage>(plibs);
}

std::vector<IContour*> Ware::ContourPointersOf(const Collections::IArea<ILand>& lands) {
    return GroupsOf<IContour>(lands);
}

std::vector<std::shared_ptr<ICollage>> Ware::CollagesOf(const Collections::IRink<IPlib>& plibs) {
    return Shares(CollagePointersOf(plibs));
}

std::vector<std::shared_ptr<IContour>> Ware::ContoursOf(const Collections::IArea<ILand>& lands) {
    return Shares(ContourPointersOf(lands));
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
