/*
 * Creates, files and deletes one LandView per land, and refreshes the land views around a given
 * land's cell.
 */
#include "Scripts/Scenes/Games/Collections/LandsView.h"

namespace Scenes::Games::Collections {

Platform::Task<void> LandsView::InsertItemView(std::shared_ptr<Cores::Models::ILand> land) {
    auto self = Self<LandsView>();
    auto view = co_await Placements::LandView::Generate(land, self);
    mItemViews[land] = view;
}

Platform::Task<void> LandsView::RemoveItemView(std::shared_ptr<Cores::Models::ILand> land) {
    auto view = TakeItemView(land);
    co_await view->Delete();
}

void LandsView::RefreshNeighbours(const std::shared_ptr<Cores::Models::ILand>& land) {
    // Land views sit directly in mItemViews, with no second map as for blocks, so that map is the
    // one passed.
    RefreshAround<Placements::LandView>(mItemViews, land->Pos());
}

}  // namespace Scenes::Games::Collections
