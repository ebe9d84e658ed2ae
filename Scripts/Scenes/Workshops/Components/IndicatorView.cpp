#include "Scripts/Scenes/Workshops/Components/IndicatorView.h"

#include "Platform/Tasks/Awaitables.h"
#include "Scripts/Scenes/Games/Placements/ViewTemplate.h"

namespace Scenes::Workshops::Components {

std::shared_ptr<IndicatorView> IndicatorView::Generate(Platform::GameObject& parent, DisappearedAction onDisappeared) {
    auto indicator =
        Games::Placements::InstantiateView<IndicatorView>(sTemplate, "Workshops/Indicator", "Indicator", parent);
    auto& object = indicator->gameObject();
    object.SetPosition(object.localPosition);  // the template's position, as a world position
    indicator->Init(std::move(onDisappeared));
    return indicator;
}

// A highlight destroyed with its scene may still be in a pool: then these do nothing.
void IndicatorView::Acquired() {
    if (IsAlive()) gameObject().SetActive(true);
}

void IndicatorView::Released() {
    if (IsAlive()) gameObject().SetActive(false);
}

void IndicatorView::Destroyed() {
    if (IsAlive()) Platform::Destroy(gameObject());
}

void IndicatorView::Appear(Float3 position) {
    if (IsAlive()) gameObject().localPosition = position;
}

void IndicatorView::Disappear() { Platform::Forget(DisappearLater()); }

Platform::Task<void> IndicatorView::DisappearLater() {
    co_await Platform::Delay(DisappearDelay);
    // Kept in memory meanwhile, but maybe destroyed, alone or with its scene.
    if (!IsAlive() || !mOnDisappeared) co_return;
    mOnDisappeared(std::static_pointer_cast<IndicatorView>(shared_from_this()));
}

}  // namespace Scenes::Workshops::Components
