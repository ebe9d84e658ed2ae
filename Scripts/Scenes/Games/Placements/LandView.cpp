/*
 * Creates land views and draws each with two renderers, one for the fruit's mark and one for the
 * tinted shape. Loading and RefreshLook share ApplyLook, which sets both again.
 */
#include "Scripts/Scenes/Games/Placements/LandView.h"

#include "Scripts/Scenes/Games/Collections/LandsView.h"

namespace Scenes::Games::Placements {

using namespace Cores::Models;

Platform::Task<std::shared_ptr<LandView>> LandView::Generate(std::shared_ptr<ILand> data,
                                                             std::shared_ptr<Collections::LandsView> containerView) {
    return Make(std::move(data), containerView, containerView->gameObject());
}

void LandView::ApplyLook(const ILand& data) {
    auto fruit = data.Fruit();
    // A fruit value of 3 needs four entries here and in shapeColors; at throws otherwise.
    bodySr->sprite = bodies.at(std::size_t(fruit));
    // lands of other fruits beside it stay shapes of their own
    auto near8 = data.GetNear8([fruit](ITile* tile) {
        // A null tile or another kind casts to null and counts as no match.
        auto* land = dynamic_cast<ILand*>(tile);
        return land && land->Fruit() == fruit;
    });
    shapeSr->sprite = shapeSprites.GetSprite(near8);
    shapeSr->color = shapeColors.at(std::size_t(fruit));
}

void LandView::RefreshLook() {
    if (auto data = Data()) ApplyLook(*data);
}

}  // namespace Scenes::Games::Placements
