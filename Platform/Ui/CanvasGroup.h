#pragma once
// Fades every UI element below its object by alpha (0 to 1); can also make them ignore
// pointers (blocksRaycasts) or stop their buttons and toggles (interactable).

#include "Platform/Engine/Component.h"

namespace Platform::Ui {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace Platform::Ui
