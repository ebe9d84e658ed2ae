/*
 * Creates blade and needle views under the gaps layer view; only blades pass a set-up step, since
 * their sprite depends on the edge's direction.
 */
#include "Scripts/Scenes/Games/Placements/KnifeViews.h"

#include "Scripts/Scenes/Games/Collections/GapsView.h"

namespace Scenes::Games::Placements {

using namespace Cores::Models;

Platform::Task<std::shared_ptr<BladeView>> BladeView::Generate(std::shared_ptr<IBlade> data,
                                                               std::shared_ptr<Collections::GapsView> containerView) {
    // The capture shares ownership of the blade, so its direction can still be read whenever the
    // set-up runs.
    auto setUp = [data](BladeView& view) { view.sr->sprite = data->IsVertical() ? view.bladeVS : view.bladeHS; };
    return Make(data, containerView, containerView->gameObject(), setUp);
}

Platform::Task<std::shared_ptr<NeedleView>> NeedleView::Generate(std::shared_ptr<INeedle> data,
                                                                 std::shared_ptr<Collections::GapsView> containerView) {
    return Make(std::move(data), containerView, containerView->gameObject());
}

}  // namespace Scenes::Games::Placements
