#pragma once
// The gaps layer view: a view per knife of the gap grid, blades on edges and needles on corners.

#include <memory>

#include "Cores/Collections/IArea.h"
#include "Cores/Models/Knives.h"
#include "Scripts/Scenes/Games/Collections/LayerView.h"
#include "Scripts/Scenes/Games/Placements/PlacementView.h"

namespace Scenes::Games::Collections {

using GapsArea = Cores::Collections::IArea<Cores::Models::IGap>;

class GapsView : public LayerView<AreaView<GapsArea, Cores::Models::IGap>, GapsArea, Cores::Models::IGap,
                                  GapsArea::IUpdater, Placements::IGapView> {
public:
    using GapsObserver = ContainerObserver;

    // Any gap piece but a blade or a needle is refused (InvalidDataError).
    Platform::Task<void> InsertItemView(std::shared_ptr<Cores::Models::IGap> gap) override;
    Platform::Task<void> RemoveItemView(std::shared_ptr<Cores::Models::IGap> gap) override;
};

}  // namespace Scenes::Games::Collections
