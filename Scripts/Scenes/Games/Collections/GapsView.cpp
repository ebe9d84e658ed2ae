/*
 * Creates and deletes the piece views of the gaps layer, choosing the view class by the gap's
 * runtime type and filing each view under its gap.
 */
#include "Scripts/Scenes/Games/Collections/GapsView.h"

#include "Scripts/Scenes/Games/Placements/KnifeViews.h"

namespace Scenes::Games::Collections {

using namespace Cores::Models;
using namespace Placements;

Platform::Task<void> GapsView::InsertItemView(std::shared_ptr<IGap> gap) {
    auto self = Self<GapsView>();
    if (auto blade = std::dynamic_pointer_cast<IBlade>(gap)) {
        auto view = co_await BladeView::Generate(blade, self);
        // Filed only after Generate finishes, so a failed generation adds no entry for this gap.
        mItemViews[gap] = view;
    } else if (auto needle = std::dynamic_pointer_cast<INeedle>(gap)) {
        auto view = co_await NeedleView::Generate(needle, self);
        mItemViews[gap] = view;
    } else {
        throw TovikCores::Tools::InvalidDataError();
    }
}

Platform::Task<void> GapsView::RemoveItemView(std::shared_ptr<IGap> gap) {
    auto view = TakeItemView(gap);
    co_await view->Delete();
}

}  // namespace Scenes::Games::Collections
