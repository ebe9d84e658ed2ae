#pragma once
// Sends pointer events to UI elements and scene objects. A press goes to the topmost UI element
// under the pointer that pointers hit, else to the topmost scene object with a BoxCollider2D
// under it (highest sprite sorting order, then last in hierarchy order), and from there up to
// the first object with a pointer handler. That object keeps the pointer until its release:
// it gets the moves (as drags once the pointer has moved DragThreshold pixels) and the release,
// and a click when the release is over it again. Losing window focus releases every press
// without a click, as canceled. Moves of a pointer that is not pressed go to the object under it.

#include "Platform/Engine/InputEvent.h"

namespace Platform::Ui {

class EventSystem {
public:
    static constexpr float DragThreshold = 10;

    static void Dispatch(const InputEvent& event);
    // Forgets every press (engine shutdown).
    static void Reset();
};

}  // namespace Platform::Ui
