#include "Scripts/Scenes/Games/Components/MenuBarLayout.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"

namespace Scenes::Games::Components {

void MenuBarLayout::OnRectTransformDimensionsChange() {
    auto rect = gameObject().GetComponent<Platform::Ui::RectTransform>();
    if (!rect) return;
    bool wide = float(Platform::Screen::width()) > WideAspect * float(Platform::Screen::height());
    float count = float(buttons.size());
    float length = (count - 1) * spacing + groupGap;
    float across = spacing - groupGap;
    // along the bar, from its start: the first button, a gap, then the rest
    auto along = [&](int index) { return float(index) * spacing + (index > 0 ? groupGap : 0) - length / 2; };
    if (wide) {
        rect->anchorMin = rect->anchorMax = {1, 0.5f};
        rect->anchoredPosition = {-edgeOffset, 0};
        rect->sizeDelta = {across, length + across};
    } else {
        rect->anchorMin = rect->anchorMax = {0.5f, 0};
        rect->anchoredPosition = {0, edgeOffset};
        rect->sizeDelta = {length + across, across};
    }
    for (int i = 0; i < int(buttons.size()); ++i) {
        auto button = buttons[std::size_t(i)].Get();
        if (!button) continue;
        // top to bottom in a column, left to right in a row
        button->anchoredPosition = wide ? Float2{0, -along(i)} : Float2{along(i), 0};
    }
}

}  // namespace Scenes::Games::Components
