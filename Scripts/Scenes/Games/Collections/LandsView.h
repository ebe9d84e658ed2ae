#pragma once
// The lands layer view: a land view per land; the lands around a cell that gains or loses one
// join it or part from it, and after a resize every land takes its shape again.

#include <memory>

#include "Cores/Collections/IArea.h"
#include "Cores/Models/ILand.h"
#include "Scripts/Scenes/Games/Collections/LayerView.h"
#include "Scripts/Scenes/Games/Placements/LandView.h"

namespace Scenes::Games::Collections {

using LandsArea = Cores::Collections::IArea<Cores::Models::ILand>;

class LandsView : public LayerView<AreaView<LandsArea, Cores::Models::ILand>, LandsArea, Cores::Models::ILand,
                                   LandsArea::IUpdater, Placements::LandView> {
public:
    using LandsObserver = ContainerObserver;

    Platform::Task<void> InsertItemView(std::shared_ptr<Cores::Models::ILand> land) override;
    Platform::Task<void> RemoveItemView(std::shared_ptr<Cores::Models::ILand> land) override;

protected:
    void RefreshNeighbours(const std::shared_ptr<Cores::Models::ILand>& land) override;
    void RefreshLooks() override { RefreshEvery<Placements::LandView>(mItemViews); }
};

}  // namespace Scenes::Games::Collections
