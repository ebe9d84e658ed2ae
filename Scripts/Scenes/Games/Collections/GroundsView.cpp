/*
 * Keeps views in two maps keyed by the ground: mItemViews holds a floor's own view or the floor
 * view under a block, and mBlockViews holds the view of the block itself. Inserting or removing
 * either block kind touches both maps. Offset notices and look refreshes use mBlockViews, which
 * has no entries for plain floors.
 */
#include "Scripts/Scenes/Games/Collections/GroundsView.h"

#include "Scripts/Scenes/Games/Placements/GroundViews.h"

namespace Scenes::Games::Collections {

using namespace Cores::Models;
using namespace Placements;

Platform::Task<std::shared_ptr<IGroundView>> GroundsView::MakeFloorUnder(const IGround& block) {
    std::shared_ptr<IFloor> floor = Floor::Normal();
    // Passes no container, just the block's cell, so the floor has a position for its view to use.
    floor->Inserted(nullptr, block.Pos());
    auto self = Self<GroundsView>();
    co_return co_await FloorView::Generate(floor, self);
}

Platform::Task<void> GroundsView::InsertItemView(std::shared_ptr<IGround> ground) {
    auto self = Self<GroundsView>();
    if (auto floor = std::dynamic_pointer_cast<IFloor>(ground)) {
        auto view = co_await FloorView::Generate(floor, self);
        mItemViews[ground] = view;
    } else if (auto block = std::dynamic_pointer_cast<IBlock>(ground)) {
        auto floorView = co_await MakeFloorUnder(*block);
        // The key is the block, not the made floor, so RemoveItemView and OnOffsetItem can find
        // this floor view from the block alone.
        mItemViews[ground] = floorView;
        auto view = co_await BlockView::Generate(block, self);
        mBlockViews[ground] = view;
    } else if (auto countdown = std::dynamic_pointer_cast<ICountdownBlock>(ground)) {
        auto floorView = co_await MakeFloorUnder(*countdown);
        mItemViews[ground] = floorView;
        auto view = co_await CountdownBlockView::Generate(countdown, self);
        mBlockViews[ground] = view;
    } else {
        throw TovikCores::Tools::InvalidDataError();
    }
}

Platform::Task<void> GroundsView::RemoveItemView(std::shared_ptr<IGround> ground) {
    if (std::dynamic_pointer_cast<IFloor>(ground)) {
        auto view = TakeItemView(ground);
        co_await view->Delete();
    } else if (std::dynamic_pointer_cast<IBlock>(ground) || std::dynamic_pointer_cast<ICountdownBlock>(ground)) {
        // For a block this yields the floor view below it, so the block's own view has to be taken
        // from mBlockViews separately.
        auto floorView = TakeItemView(ground);
        co_await floorView->Delete();
        auto view = TakeView(mBlockViews, ground);
        co_await view->Delete();
    } else {
        throw TovikCores::Tools::InvalidDataError();
    }
}

void GroundsView::GroundsObserver::OnOffsetItem(Int2 start, Int2 end, const std::shared_ptr<IGround>& item) {
    // The cast holds because MakeContainerObserver builds this observer with a GroundsView.
    auto& owner = static_cast<GroundsView&>(*mOwner);
    if (!owner.mBlockViews.contains(item)) return;  // a floor's own view follows its floor
    auto found = owner.mItemViews.find(item);         // none while the block's views are removed
    if (found == owner.mItemViews.end()) return;
    if (auto floorView = std::dynamic_pointer_cast<FloorView>(found->second)) floorView->Data()->Offseted(start, end);
}

// Only a block joins its neighbours, so only a block coming or going changes their look.
void GroundsView::RefreshNeighbours(const std::shared_ptr<IGround>& ground) {
    if (std::dynamic_pointer_cast<IBlock>(ground)) RefreshAround<BlockView>(mBlockViews, ground->Pos());
}

// Goes through mBlockViews because mItemViews holds the floor view under the same key.
void GroundsView::RefreshLooks() { RefreshEvery<BlockView>(mBlockViews); }

}  // namespace Scenes::Games::Collections
