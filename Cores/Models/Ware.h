#pragma once
// The board class under the playable board and the editor's board.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "Cores/Models/IGroups.h"
#include "Cores/Models/IWare.h"
#include "Cores/Recordables/RecordableObject.h"

namespace Cores::Models {

class Ware : public Recordables::RecordableObject, public virtual IWare {
public:
    CORES_SUBJECT_USING(Recordables::RecordableObject);

    // The most cell steps one swipe commits.
    static constexpr int MaxSteps = 64;

    // Grounds, lands, their groups, props, Plibs, their groups; knives are not recorded.
    void GetNestingRecordables(const Recordables::NestingVisitor& visit) override;
    void Change(Recordables::IRecordable& source, Recordables::IRecordable& target) override;

    Int2 Size() const override { return mSize; }
    const std::shared_ptr<Collections::IArea<IGround>>& Grounds() const override { return mGrounds; }
    const std::shared_ptr<Collections::IArea<IGap>>& Gaps() const override { return mGaps; }
    const std::shared_ptr<Collections::IArea<ILand>>& Lands() const override { return mLands; }
    const std::shared_ptr<Collections::IArea<IProp>>& Props() const override { return mProps; }
    const std::shared_ptr<Collections::IRink<IPlib>>& Plibs() const override { return mPlibs; }

    void AddObserver(Observers::IObserver<WareUpdater>* observer) override { AddWareObserver(observer); }
    void RemoveObserver(Observers::IObserver<WareUpdater>* observer) override { RemoveWareObserver(observer); }
    void NotifyObserver(const std::function<void(WareUpdater&)>& action) override { mSubjectDelegate.NotifyObserver(action); }

    // The distinct groups of the pieces in a layer, each at its first piece in position order.
    static std::vector<std::shared_ptr<ICollage>> CollagesOf(const Collections::IRink<IPlib>& plibs);
    static std::vector<std::shared_ptr<IContour>> ContoursOf(const Collections::IArea<ILand>& lands);
    // The same groups unshared, for as long as none of them changes; meet(i, group) sees the cell
    // index and group of every piece on the way.
    template <typename TGroup, typename TPiece, typename Meet>
    static std::vector<TGroup*> GroupsOf(const Collections::IArea<TPiece>& layer, Meet&& meet);

protected:
    Ware(int width, int height);
    // A snapshot shares the source's layers.
    Ware(const Ware& source);

    void SetSize(Int2 size) { mSize = size; }
    void AddWareObserver(Observers::IObserverBase* observer) {
        AddRecordableObserver(observer);
        mSubjectDelegate.AddObserver(observer);
    }
    void RemoveWareObserver(Observers::IObserverBase* observer) {
        RemoveRecordableObserver(observer);
        mSubjectDelegate.RemoveObserver(observer);
    }

private:
    Int2 mSize;
    std::shared_ptr<Collections::IArea<IGround>> mGrounds;
    std::shared_ptr<Collections::IArea<IGap>> mGaps;
    std::shared_ptr<Collections::IArea<ILand>> mLands;
    std::shared_ptr<Collections::IArea<IProp>> mProps;
    std::shared_ptr<Collections::IRink<IPlib>> mPlibs;
    Observers::SubjectDelegate<WareUpdater> mSubjectDelegate;
};

template <typename TGroup, typename TPiece, typename Meet>
std::vector<TGroup*> Ware::GroupsOf(const Collections::IArea<TPiece>& layer, Meet&& meet) {
    using Met = std::pair<TGroup*, std::size_t>;  // a group and a cell it is met at
    std::vector<Met> met;
    std::vector<Met> shared;  // groups of several pieces, maybe met again
    auto items = layer.Items();
    TGroup* last = nullptr;  // neighbours in a row are often of one group
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        TGroup* group = items[i]->Graph();
        meet(i, group);
        if (group == last) continue;
        last = group;
        // A group of this piece alone is met only here.
        if (group->Count() == 1 && group->At(0) == items[i].get()) met.push_back({group, i});
        else shared.push_back({group, i});
    }
    if (!shared.empty()) {
        // Each group of several pieces at its first cell, all in cell order.
        auto byCell = [](const Met& a, const Met& b) { return a.second < b.second; };
        std::sort(shared.begin(), shared.end(), [](const Met& a, const Met& b) {
            return a.first != b.first ? std::less<TGroup*>()(a.first, b.first) : a.second < b.second;
        });
        auto end = std::unique(shared.begin(), shared.end(), [](const Met& a, const Met& b) { return a.first == b.first; });
        shared.erase(end, shared.end());
        std::sort(shared.begin(), shared.end(), byCell);
        std::size_t alone = met.size();
        met.insert(met.end(), shared.begin(), shared.end());
        std::inplace_merge(met.begin(), met.begin() + std::ptrdiff_t(alone), met.end(), byCell);
    }
    std::vector<TGroup*> groups;
    groups.reserve(met.size());
    for (auto& m : met) groups.push_back(m.first);
    return groups;
}

}  // namespace Cores::Models
