/*
 * Decides whether a control reacts by walking from its object up through the parents, and lets a
 * click reach onClick only then.
 */
#include "Platform/Ui/Button.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/CanvasGroup.h"

namespace Platform::Ui {

bool IsInteractable(const Component& component, bool ownFlag) {
    if (!ownFlag) return false;
    for (const GameObject* o = &component.gameObject(); o; o = o->parent()) {
        auto group = o->GetComponent<CanvasGroup>();
        // A disabled group has no say, whatever its flag.
        if (group && group->isActiveAndEnabled() && !group->interactable) return false;
    }
    return true;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable(*this, interactable)) onClick.Invoke();
}

}  // namespace Platform::Ui
