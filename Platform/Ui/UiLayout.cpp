/*
 * Walks each outermost canvas from parent to child and lists its elements with their rectangle,
 * alpha and raycast flag. Drawing goes through that list forwards and hit tests go through it
 * backwards, so what is drawn last is hit first. The list holds plain pointers, so it is good only
 * while the objects and their components live.
 */
#include "Platform/Ui/UiLayout.h"

#include <algorithm>

#include "Platform/Render/SceneWalk.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/CanvasScaler.h"
#include "Platform/Ui/Graphic.h"

namespace Platform::Ui {

namespace {

// A canvas under another is reached by the outer one's walk; starting from it as well would list
// its elements twice. A disabled canvas above does not count.
bool HasCanvasAbove(const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        if (auto canvas = o->GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) return true;
    }
    return false;
}

void Walk(GameObject& object, const ScreenRect& parent, float scale, float alpha, bool blocks,
          std::vector<UiElement>& out) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!object.IsAlive() || !object.activeSelf()) return;
    if (auto group = object.GetComponent<CanvasGroup>(); group && group->isActiveAndEnabled()) {
        // Groups multiply down the tree: 0.5 inside 0.5 draws at 0.25. Once a group stops blocking
        // raycasts, no group below it can turn that back on.
        alpha *= group->alpha;
        blocks = blocks && group->blocksRaycasts;
    }
    // An object without an enabled RectTransform adds no element, and its children are laid out in
    // the parent's rectangle.
    ScreenRect area = parent;
    if (auto rect = object.GetComponent<RectTransform>(); rect && rect->isActiveAndEnabled()) {
        if (object.GetComponent<Canvas>()) rect->Stretch();  // a canvas covers the screen
        rect->Layout(parent, scale);
        area = rect->screenRect();
        out.push_back({&object, rect.get(), alpha, blocks});
    }
    for (const auto& child : object.children()) Walk(*child, area, scale, alpha, blocks, out);
}

}  // namespace

std::vector<UiElement> LayoutCanvases(Int2 screen) {
    std::vector<Canvas*> canvases;
    Render::WalkActiveComponents([&](Component& component) {
        if (auto* canvas = component.AsCanvas(); canvas && !HasCanvasAbove(canvas->gameObject())) {
            canvases.push_back(canvas);
        }
    });
    // The stable sort keeps canvases of equal sortingOrder in the order the walk found them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<UiElement> elements;
    ScreenRect full{{0, 0}, {float(screen.x), float(screen.y)}};
    for (Canvas* canvas : canvases) {
        GameObject& object = canvas->gameObject();
        auto scaler = object.GetComponent<CanvasScaler>();
        float scale = scaler && scaler->isActiveAndEnabled() ? scaler->ScaleFor(screen) : 1.0f;
        Walk(object, full, scale, 1, true, elements);
    }
    return elements;
}

void DrawCanvases(Render::DrawList& list, Int2 screen) {
    for (const UiElement& e : LayoutCanvases(screen)) {
        for (const auto& component : e.object->components()) {
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->isActiveAndEnabled()) {
                graphic->DrawUi(list, *e.rect, e.alpha, screen);
            }
        }
    }
}

GameObject* HitTest(const std::vector<UiElement>& elements, Float2 point) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->blocksRaycasts || !it->rect->screenRect().Contains(point)) continue;
        for (const auto& component : it->object->components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            // An element with no enabled graphic that takes raycasts lets the pointer through to
            // the elements beneath it.
            if (graphic && graphic->isActiveAndEnabled() && graphic->raycastTarget) return it->object;
        }
    }
    return nullptr;
}

}  // namespace Platform::Ui
