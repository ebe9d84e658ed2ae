#pragma once
// A button: a click (press and release on it) calls onClick while it and its canvas groups
// are interactable.

#include "Platform/Engine/Component.h"
#include "Platform/Ui/Event.h"
#include "Platform/Ui/PointerHandlers.h"

namespace Platform::Ui {

class Button : public Component, public IPointerClickHandler {
public:
    bool interactable = true;
    Event<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

// Whether the object's own flag and every canvas group above it allow interaction.
bool IsInteractable(const Component& component, bool ownFlag);

}  // namespace Platform::Ui
