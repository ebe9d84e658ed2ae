/*
 * Turns input events into handler calls on game objects. Pointer down picks a target by hit test
 * and records a press under the pointer's id; later moves and the release look that record up
 * instead of testing again, except that a click needs a fresh hit on the same object. Release ends
 * a press for pointer up, lost focus and a repeated pointer down alike. The presses and hover
 * positions are shared static state, so the order in which events arrive matters.
 */
#include "Platform/Ui/EventSystem.h"

#include <map>
#include <memory>

#include "Platform/Base/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/SceneWalk.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Ui/PointerHandlers.h"
#include "Platform/Ui/UiLayout.h"

namespace Platform::Ui {

namespace {

struct Press {
    // Weak, so a press does not keep its object alive; users of it lock it and also check IsAlive.
    std::weak_ptr<GameObject> target;
    // As of the latest event of this press, so the next delta is measured from its position.
    PointerEventData data;
    bool dragging = false;
};

std::map<int, Press>& Presses() {
    static std::map<int, Press> presses;
    return presses;
}
// Where each pointer last moved without a press, to derive the delta of its next such move.
std::map<int, Float2>& LastPositions() {
    static std::map<int, Float2> positions;
    return positions;
}

bool HasHandler(const GameObject& object) {
    for (const auto& c : object.components()) {
        // Disabled handlers do not count, so the search in HandlerAbove passes on to the parents.
        if (!c->isActiveAndEnabled()) continue;
        Component* p = c.get();
        if (dynamic_cast<IPointerDownHandler*>(p) || dynamic_cast<IPointerUpHandler*>(p) ||
            dynamic_cast<IPointerMoveHandler*>(p) || dynamic_cast<IPointerClickHandler*>(p) ||
            dynamic_cast<IBeginDragHandler*>(p) || dynamic_cast<IDragHandler*>(p) || dynamic_cast<IEndDragHandler*>(p)) {
            return true;
        }
    }
    return false;
}

GameObject* HandlerAbove(GameObject* object) {
    for (; object; object = object->parent()) {
        if (HasHandler(*object)) return object;
    }
    return nullptr;
}

GameObject* WorldHit(Float2 point) {
    Render::Camera* camera = Render::Camera::main();
    if (!camera) return nullptr;
    Float2 world = camera->ScreenToWorldPoint({point.x, point.y, 0}).xy();
    GameObject* best = nullptr;
    int bestOrder = 0;
    Render::WalkActiveComponents([&](Component& component) {
        auto* collider = component.AsBoxCollider2D();
        if (!collider || !collider->Contains(world)) return;
        GameObject& object = collider->gameObject();
        auto renderer = object.GetComponent<Render::SpriteRenderer>();
        // A collider without a sprite ranks as order 0.
        int order = renderer ? renderer->sortingOrder : 0;
        // Equal orders replace the best, so the one visited later wins: orders 1, 3, 3 pick the
        // third.
        if (!best || order >= bestOrder) {
            best = &object;
            bestOrder = order;
        }
    });
    return best;
}

// The object that takes a pointer at the point: UI first, then the scene.
GameObject* Target(Float2 point) {
    // A UI hit ends the search even when no handler is found above it, so such an element still
    // shields the scene behind it.
    if (GameObject* ui = HitTest(LayoutCanvases(Screen::size()), point)) return HandlerAbove(ui);
    return HandlerAbove(WorldHit(point));
}

template <typename Handler, typename Call> void Send(GameObject* object, const PointerEventData& data, Call call) {
    if (!object) return;
    // A handler may drop the last other reference to the object or change its component list, so
    // the object is pinned and the list copied. The enabled check runs just before each call, so a
    // component disabled by an earlier handler is skipped.
    auto pin = std::dynamic_pointer_cast<GameObject>(object->shared_from_this());
    auto components = object->components();
    for (const auto& component : components) {
        if (!component->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component.get())) {
            try {
                call(*handler, data);
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        }
    }
}

void Release(int pointerId, Float2 position, bool click) {
    auto& presses = Presses();
    auto it = presses.find(pointerId);
    // Without a press there is nothing to end, so callers need not check first.
    if (it == presses.end()) return;
    // The record leaves the map before any handler runs, so handlers already find the press ended.
    Press press = std::move(it->second);
    presses.erase(it);
    auto target = press.target.lock();
    if (!target || !target->IsAlive()) return;
    PointerEventData data = press.data;
    data.delta = position - data.position;
    data.position = position;
    data.canceled = !click;
    Send<IPointerUpHandler>(target.get(), data, [](auto& h, auto& d) { h.OnPointerUp(d); });
    if (press.dragging) Send<IEndDragHandler>(target.get(), data, [](auto& h, auto& d) { h.OnEndDrag(d); });
    // Hit-tested after the handlers above, so what they moved or hid counts. A drag that ends over
    // its own target still clicks.
    if (click && target->IsAlive() && Target(position) == target.get()) {
        Send<IPointerClickHandler>(target.get(), data, [](auto& h, auto& d) { h.OnPointerClick(d); });
    }
}

}  // namespace

void EventSystem::Dispatch(const InputEvent& event) {
    using EType = InputEvent::EType;
    auto& presses = Presses();
    switch (event.type) {
        case EType::KeyDown:
        case EType::KeyUp: return;
        case EType::FocusLost: {
            std::vector<int> ids;
            // Release erases from the map, so the ids are collected before the loop.
            for (const auto& [id, press] : presses) ids.push_back(id);
            // The last known position is passed, which makes the final delta zero.
            for (int id : ids) Release(id, presses[id].data.position, false);
            return;
        }
        case EType::PointerDown: {
            Release(event.pointerId, event.position, false);  // a press whose release never came
            PointerEventData data{event.pointerId, event.position, event.position, {}};
            GameObject* target = Target(event.position);
            if (!target) return;
            // Recorded before the handlers are called, so the press exists while OnPointerDown
            // runs.
            presses[event.pointerId] = {std::dynamic_pointer_cast<GameObject>(target->shared_from_this()), data, false};
            Send<IPointerDownHandler>(target, data, [](auto& h, auto& d) { h.OnPointerDown(d); });
            return;
        }
        case EType::PointerMove: {
            auto it = presses.find(event.pointerId);
            if (it == presses.end()) {
                Float2& last = LastPositions()[event.pointerId];
                PointerEventData data{event.pointerId, event.position, event.position, event.position - last};
                last = event.position;
                Send<IPointerMoveHandler>(Target(event.position), data, [](auto& h, auto& d) { h.OnPointerMove(d); });
                return;
            }
            Press& press = it->second;
            auto target = press.target.lock();
            if (!target || !target->IsAlive()) {
                // The target died during the press: the record goes, and the pointer's next move
                // is treated as unpressed.
                presses.erase(it);
                return;
            }
            PointerEventData data = press.data;
            data.delta = event.position - data.position;
            data.position = event.position;
            // Stored before the handlers run, because one of them may erase the record that
            // `press` refers to.
            press.data = data;
            bool beginDrag = false;
            // Measured from the press position, not the last one, and squared to avoid a root: 6
            // and 8 pixels give 36 + 64 = 100, which just starts a drag. That same event then
            // sends move, begin drag and drag, in this order.
            if (!press.dragging && (event.position - data.pressPosition).SqrMagnitude() >= DragThreshold * DragThreshold) {
                press.dragging = beginDrag = true;
            }
            bool dragging = press.dragging;  // handlers below may end the press
            Send<IPointerMoveHandler>(target.get(), data, [](auto& h, auto& d) { h.OnPointerMove(d); });
            if (beginDrag) Send<IBeginDragHandler>(target.get(), data, [](auto& h, auto& d) { h.OnBeginDrag(d); });
            if (dragging) Send<IDragHandler>(target.get(), data, [](auto& h, auto& d) { h.OnDrag(d); });
            return;
        }
        case EType::PointerUp: Release(event.pointerId, event.position, true); return;
    }
}

void EventSystem::Reset() {
    // Presses are dropped without a release, so no handler hears of it.
    Presses().clear();
    LastPositions().clear();
}

}  // namespace Platform::Ui
