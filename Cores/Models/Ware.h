#pragma once
// The board class under the playable board and the editor's board.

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
    // The same groups unshared, for as long as none of them changes.
    static std::vector<ICollage*> CollagePointersOf(const Collections::IArea<IPlib>& plibs);
    static std::vector<IContour*> ContourPointersOf(const Collections::IArea<ILand>& lands);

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

}  // namespace Cores::Models
