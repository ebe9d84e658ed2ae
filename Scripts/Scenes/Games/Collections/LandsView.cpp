#include "Scripts/Scenes/Games/Collections/LandsView.h"

namespace Scenes::Games::Collections {

Platform::Task<void> LandsView::InsertItemView(std::shared_ptr<Cores::Models::ILand> land) {
    auto self = Self<LandsView>();
    auto view = co_await Placements::LandView::Generate(land, self);
    mItemViews[land] = view;
    RefreshAround<Placements::LandView>(mItemViews, land->Pos());
}

Platform::Task<void> LandsView::RemoveItemView(std::shared_ptr<Cores::Models::ILand> land) {
    auto view = TakeItemView(land);
    co_await view->Delete();
    RefreshAround<Placements::LandView>(mItemViews, land->Pos());
}

}  // namespace Scenes::Games::Collections
