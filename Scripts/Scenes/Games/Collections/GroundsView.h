#pragma once
// The grounds layer view: a floor view per floor, and for every block and countdown block a view
// of its own over a normal floor made for its cell (a floor outside the board, shifted with its
// block when the board is resized); after a resize every block picks its sprite again.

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
    // The container observer, which also shifts the floor under a block with its block: that
    // floor lies in no layer, so no resize reaches it otherwise.
    class GroundsObserver : public ContainerObserver {
    public:
        using ContainerObserver::ContainerObserver;
        void OnOffsetItem(Int2 start, Int2 end, const std::shared_ptr<Cores::Models::IGround>& item) override;
    };

    // Any ground but a floor, a block or a countdown block is refused (InvalidDataError).
    Platform::Task<void> InsertItemView(std::shared_ptr<Cores::Models::IGround> ground) override;
    Platform::Task<void> RemoveItemView(std::shared_ptr<Cores::Models::IGround> ground) override;

protected:
    void RefreshNeighbours(const std::shared_ptr<Cores::Models::IGround>& ground) override;
    void RefreshLooks() override;
    std::unique_ptr<ContainerObserver> MakeContainerObserver() override {
        return std::make_unique<GroundsObserver>(this);
    }

private:
    // The floor drawn under a block or countdown block.
    Platform::Task<std::shared_ptr<Placements::IGroundView>> MakeFloorUnder(const Cores::Models::IGround& block);

    // The block views, filed under their block (the floor under it is in mItemViews).
    std::unordered_map<std::shared_ptr<Cores::Models::IGround>, std::shared_ptr<Placements::IGroundView>> mBlockViews;
};

}  // namespace Scenes::Games::Collections
