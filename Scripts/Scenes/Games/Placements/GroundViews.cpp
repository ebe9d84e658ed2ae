/*
 * Creates the views of floors, blocks and countdown blocks and picks sprites for the first two.
 * Each Generate hands the layer view's own object to the shared Make as parent, and the load
 * posture later calls ApplyLook. Countdown blocks keep the base's empty ApplyLook.
 */
#include "Scripts/Scenes/Games/Placements/GroundViews.h"

#include "Scripts/Scenes/Games/Collections/GroundsView.h"

namespace Scenes::Games::Placements {

using namespace Cores::Models;

Platform::Task<std::shared_ptr<FloorView>> FloorView::Generate(std::shared_ptr<IFloor> data,
                                                               std::shared_ptr<Collections::GroundsView> containerView) {
    // containerView is copied, not moved: argument evaluation order is unspecified, so a move
    // could empty it before gameObject() is read.
    return Make(std::move(data), containerView, containerView->gameObject());
}

void FloorView::ApplyLook(const IFloor& data) {
    auto type = std::size_t(data.Type());
    // With three sprites, type 3 fails the bound check and the renderer keeps its current sprite,
    // as with an empty entry.
    if (type < typeSprites.size() && typeSprites[type]) sr->sprite = typeSprites[type];
}

Platform::Task<std::shared_ptr<BlockView>> BlockView::Generate(std::shared_ptr<IBlock> data,
                                                               std::shared_ptr<Collections::GroundsView> containerView) {
    return Make(std::move(data), containerView, containerView->gameObject());
}

void BlockView::ApplyLook(const IBlock& data) {
    // a countdown block is no block here, and a cell beyond the border is empty
    auto near8 = data.GetNear8([](ITile* tile) { return dynamic_cast<IBlock*>(tile) != nullptr; });
    sr->sprite = ruleSprites.GetSprite(near8);
}

void BlockView::RefreshLook() {
    // Does nothing while the view holds no piece.
    if (auto data = Data()) ApplyLook(*data);
}

Platform::Task<std::shared_ptr<CountdownBlockView>> CountdownBlockView::Generate(
    std::shared_ptr<ICountdownBlock> data, std::shared_ptr<Collections::GroundsView> containerView) {
    return Make(std::move(data), containerView, containerView->gameObject());
}

}  // namespace Scenes::Games::Placements
