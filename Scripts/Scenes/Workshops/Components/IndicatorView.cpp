#include "Scripts/Scenes/Workshops/Components/IndicatorView.h"

#include "Platform/Tasks/Awaitables.h"
#include "TovikCores/Tools/Errors.h"

namespace Scenes::Workshops::Components {

std::shared_ptr<IndicatorView> IndicatorView::Generate(Platform::GameObject& parent, DisappearedAction onDisappeared) {
    if (!sTemplate) sTemplate = Platform::Resources::Load("Workshops/Indicator");
    if (!sTemplate) throw TovikCores::Tools::NullReferenceError("No template Workshops/Indicator.");
    auto object = Platform::Instantiate(*sTemplate, &parent);
    auto indicator = object->GetComponent<IndicatorView>();
    if (!indicator) {
        Platform::Destroy(*object);
        throw TovikCores::Tools::NullReferenceError("Workshops/Indicator makes no IndicatorView.");
    }
    object->SetPosition(object->localPosition);  // the template's position, as a world position
    object->SetName("Indicator");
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
