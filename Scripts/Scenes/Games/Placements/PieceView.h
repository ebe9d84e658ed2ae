#pragma once
// The family of the piece views that never move by themselves (floors, blocks, knives, lands,
// props): made from their kind's template by the layer view, they read their whole look once
// when loaded and afterwards follow only their piece's offsets.

#include <functional>
#include <memory>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Scripts/Scenes/Games/Models/PlacementObserver.h"
#include "Scripts/Scenes/Games/Placements/PlacementView.h"
#include "Scripts/Scenes/Games/Placements/ViewTemplate.h"
#include "Scripts/StateMachines/IPosture.h"

namespace Scenes::Games::Placements {

// TSelf: the view kind, which names its template (TemplatePath) and object (ObjectName);
// TBase: its placement view base; TData: the piece's interface; TUpdater: the piece's observer
// level, at which the view's observer is added; TObserverBase: TileObserver, EdgeObserver or ApexObserver.
template <typename TSelf, typename TBase, typename TData, typename TUpdater,
          template <typename, typename> class TObserverBase>
class PieceView : public TBase {
public:
    // Only its piece's offsets act (through the base); every other notice keeps its empty default.
    class DataObserver : public TObserverBase<TSelf, TUpdater> {
    public:
        using TObserverBase<TSelf, TUpdater>::TObserverBase;
    };

    // Puts the view on its piece's cell and applies the kind's look.
    class LoadPosture : public StateMachines::Posture {
    public:
        LoadPosture(TSelf* owner, std::shared_ptr<TData> data) : mOwner(owner), mData(std::move(data)) {}
        Platform::Task<void> Execute() override {
            PieceView& view = *mOwner;
            co_await view.ChangeOffset(mData->Pos(), mData->Pos());
            view.ApplyLook(*mData);
        }

    private:
        TSelf* mOwner;  // the view runs its postures, so it outlives them
        std::shared_ptr<TData> mData;
    };

    Platform::Task<void> LoadData(std::shared_ptr<TData> data) override {
        co_await TBase::LoadData(std::move(data));
        auto* self = static_cast<TSelf*>(this);
        mDataObserver = std::make_unique<DataObserver>(self);
        mDataObserver->Observe(this->Data());
        this->HandlePosture(std::make_shared<LoadPosture>(self, this->Data()));
    }
    Platform::Task<void> UnloadData() override {
        mDataObserver.reset();
        co_await TBase::UnloadData();
    }
    Platform::Task<void> Delete() override {
        co_await UnloadData();
        co_await TBase::Delete();
    }

protected:
    // The kind's look, set once by the load posture.
    virtual void ApplyLook(const TData& data) { (void)data; }

    // Makes the view under the layer view, runs the kind's set-up and loads it (see GenerateView).
    static Platform::Task<std::shared_ptr<TSelf>> Make(std::shared_ptr<TData> data,
                                                       std::shared_ptr<Collections::IAreaView> containerView,
                                                       Platform::GameObject& parent,
                                                       std::function<void(TSelf&)> setUp = {}) {
        return GenerateView<TSelf>(sTemplate, TSelf::TemplatePath, TSelf::ObjectName, std::move(data),
                                   std::move(containerView), parent, std::move(setUp));
    }

private:
    static inline std::shared_ptr<const Platform::Template> sTemplate;  // loaded by the kind's first view
    std::unique_ptr<DataObserver> mDataObserver;
};

}  // namespace Scenes::Games::Placements
