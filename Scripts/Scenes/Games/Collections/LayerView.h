#pragma once
// The common part of the five layer views: a layer view binds one grid container, makes a piece
// view for every piece in it when loaded (all at once), deletes them when unloaded and, while
// loaded, follows the container's insertions and removals.

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Cores/Observers/Registration.h"
#include "Platform/Tasks/Awaitables.h"
#include "Scripts/Scenes/Games/Collections/AreaView.h"
#include "TovikCores/Tools/Errors.h"

namespace Scenes::Games::Collections {

// TBase: AreaView<TArea, TPiece> or RinkView<TArea, TPiece>; TUpdater: the container's item
// notices (IArea<TPiece>::IUpdater or IRink<TPiece>::IUpdater); TItemView: the views filed by piece.
template <typename TBase, typename TArea, typename TPiece, typename TUpdater, typename TItemView>
class LayerView : public TBase {
public:
    // Follows the container's insertions and removals with tasks of their own, and the end of a
    // resize; offsets and moves are left to the piece views.
    class ContainerObserver : public Cores::Observers::IObserver<TUpdater>, public virtual TUpdater {
    public:
        explicit ContainerObserver(LayerView* owner) : mOwner(owner) {}
        TUpdater* Updater() override { return this; }
        void OnInsertItem(int, int, const std::shared_ptr<TPiece>& item) override {
            Platform::Forget(mOwner->FollowInsert(item));
        }
        void OnRemoveItem(int, int, const std::shared_ptr<TPiece>& item) override {
            Platform::Forget(mOwner->FollowRemove(item));
        }
        void OnResize(Int2, Int2, Cores::Models::Vector4Int) override { mOwner->RefreshLooks(); }
        void Observe(const std::shared_ptr<TArea>& container) {
            mRegistration = Cores::Observers::Registration::Add<TUpdater>(container, this);
        }

    protected:
        LayerView* mOwner;  // back-edge: the layer view owns its observer

    private:
        Cores::Observers::Registration mRegistration;
    };

    Platform::Task<void> LoadData(std::shared_ptr<TArea> container) override {
        co_await TBase::LoadData(std::move(container));
        mContainerObserver = MakeContainerObserver();
        mContainerObserver->Observe(this->Data());
        co_await MakeItemViews();
    }
    Platform::Task<void> UnloadData() override {
        if (this->Data()) co_await DeleteItemViews();
        mContainerObserver.reset();
        co_await TBase::UnloadData();
    }

    // Makes the piece's view (or views) and files it under the piece.
    virtual Platform::Task<void> InsertItemView(std::shared_ptr<TPiece> piece) = 0;
    // Takes the piece's view (or views) out of the maps and deletes it; a piece with none is an error.
    virtual Platform::Task<void> RemoveItemView(std::shared_ptr<TPiece> piece) = 0;

protected:
    // After a piece's view came or went on a live notice, the views around its cell may pick their
    // look again (the editor paints one cell at a time); a whole board loading or unloading skips it.
    virtual void RefreshNeighbours(const std::shared_ptr<TPiece>&) {}
    // After a resize, which may have cut off pieces beside those left, every view whose look
    // depends on its neighbours picks it again.
    virtual void RefreshLooks() {}

    virtual std::unique_ptr<ContainerObserver> MakeContainerObserver() {
        return std::make_unique<ContainerObserver>(this);
    }
    // Every piece's creation is started in the container's order (rows from y = 0 up, x rising)
    // and all are awaited together.
    virtual Platform::Task<void> MakeItemViews() {
        std::vector<Platform::Task<void>> creations;
        for (const auto& piece : *this->Data())
            if (piece) creations.push_back(InsertItemView(piece));
        co_await Platform::WhenAll(std::move(creations));
    }
    // The same for the removals. A piece whose view could not be made has none to remove.
    virtual Platform::Task<void> DeleteItemViews() {
        std::vector<Platform::Task<void>> removals;
        for (const auto& piece : *this->Data())
            if (piece && mItemViews.contains(piece)) removals.push_back(RemoveItemView(piece));
        co_await Platform::WhenAll(std::move(removals));
    }

    // The view filed under the piece in views, taken out of it.
    template <typename TView>
    static std::shared_ptr<TView> TakeView(std::unordered_map<std::shared_ptr<TPiece>, std::shared_ptr<TView>>& views,
                                           const std::shared_ptr<TPiece>& piece) {
        auto found = views.find(piece);
        if (found == views.end()) throw TovikCores::Tools::InvalidOperationError("No view is filed for the piece.");
        auto view = std::move(found->second);
        views.erase(found);
        return view;
    }
    std::shared_ptr<TItemView> TakeItemView(const std::shared_ptr<TPiece>& piece) { return TakeView(mItemViews, piece); }

    Platform::Task<void> FollowInsert(std::shared_ptr<TPiece> piece) {
        auto self = this->shared_from_this();
        co_await InsertItemView(piece);
        RefreshNeighbours(piece);
    }
    Platform::Task<void> FollowRemove(std::shared_ptr<TPiece> piece) {
        auto self = this->shared_from_this();
        co_await RemoveItemView(piece);
        RefreshNeighbours(piece);
    }

    // The views of kind TView filed in views for the pieces around a cell pick their look again.
    template <typename TView, typename TFiled>
    void RefreshAround(const std::unordered_map<std::shared_ptr<TPiece>, std::shared_ptr<TFiled>>& views, Int2 pos) {
        auto area = this->Data();
        if (!area) return;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int x = pos.x + dx, y = pos.y + dy;
                if ((dx == 0 && dy == 0) || !area->Contains(x, y)) continue;
                auto found = views.find(area->Get(x, y));
                if (found == views.end()) continue;
                if (auto view = std::dynamic_pointer_cast<TView>(found->second)) view->RefreshLook();
            }
    }

    // Every view of kind TView filed in views picks its look again.
    template <typename TView, typename TFiled>
    static void RefreshEvery(const std::unordered_map<std::shared_ptr<TPiece>, std::shared_ptr<TFiled>>& views) {
        for (const auto& [piece, filed] : views)
            if (auto view = std::dynamic_pointer_cast<TView>(filed)) view->RefreshLook();
    }

    // The layer view as the shared owner its piece views are made under.
    template <typename TLayer> std::shared_ptr<TLayer> Self() {
        return std::static_pointer_cast<TLayer>(this->shared_from_this());
    }

    std::unordered_map<std::shared_ptr<TPiece>, std::shared_ptr<TItemView>> mItemViews;
    std::unique_ptr<ContainerObserver> mContainerObserver;  // none while unloaded
};

}  // namespace Scenes::Games::Collections
