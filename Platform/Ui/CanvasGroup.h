#pragma once
// Fades every UI element below its object by alpha (0 to 1).

#include "Platform/Engine/Component.h"

namespace Platform::Ui {

class CanvasGroup : public Component {
public:
    float alpha = 1;
};

}  // namespace Platform::Ui
