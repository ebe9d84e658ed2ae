#include "Scripts/Scenes/Games/Placements/LandView.h"

#include "Scripts/Scenes/Games/Collections/LandsView.h"

namespace Scenes::Games::Placements {

using namespace Cores::Models;

Platform::Task<std::shared_ptr<LandView>> LandView::Generate(std::shared_ptr<ILand> data,
                                                             std::shared_ptr<Collections::LandsView> containerView) {
    return Make(std::move(data), containerView, containerView->gameObject());
}

void LandView::ApplyLook(const ILand& data) { bodySr->sprite = bodies.at(std::size_t(data.Fruit())); }

}  // namespace Scenes::Games::Placements
