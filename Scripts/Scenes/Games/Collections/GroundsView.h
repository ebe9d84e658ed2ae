#pragma once
// The grounds layer view: a floor view per floor, and for every block and countdown block a view
// of its own over a normal floor made for its cell (a floor outside the board).

#include <memory>
#include <unordered_map>

#include "Cores/Collections/IArea.h"
#include "Cores/Models/Grounds.h"
#include "Scripts/Scenes/Games/Collections/LayerView.h"
#include "Scripts/Scenes/Games/Placements/PlacementView.h"

namespace Scenes::Games::Collections {

using GroundsArea = Cores::Collections::IArea<Cores::Models::IGround>;

class GroundsView : public LayerView<AreaView<GroundsArea, Cores::Models::IGround>, GroundsArea, Cores::Models::IGround,
                                     GroundsArea::IUpdater, Placements::IGroundView> {
public:
    using GroundsObserver = ContainerObserver;

    // Any ground but a floor, a block or a countdown block is refused (InvalidDataError).
    Platform::Task<void> InsertItemView(std::shared_ptr<Cores::Models::IGround> ground) override;
    Platform::Task<void> RemoveItemView(std::shared_ptr<Cores::Models::IGround> ground) override;

protected:
    void RefreshNeighbours(const std::shared_ptr<Cores::Models::IGround>& ground) override;

private:
    // The floor drawn under a block or countdown block.
    Platform::Task<std::shared_ptr<Placements::IGroundView>> MakeFloorUnder(const Cores::Models::IGround& block);

    // The block views, filed under their block (the floor under it is in mItemViews).
    std::unordered_map<std::shared_ptr<Cores::Models::IGround>, std::shared_ptr<Placements::IGroundView>> mBlockViews;
};

}  // namespace Scenes::Games::Collections
