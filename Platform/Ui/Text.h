#pragma once
// A UI text label: one or more lines at fontSize canvas units, aligned in its rectangle.

#include <string>

#include "Platform/Ui/Graphic.h"

namespace Platform::Ui {

class Text : public Graphic {
public:
    enum class EAlignment { Left, Center, Right };

    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 28;
    EAlignment alignment = EAlignment::Center;

    void DrawUi(Render::DrawList& list, const RectTransform& rect, float alpha, Int2 screen) override;
};

}  // namespace Platform::Ui
