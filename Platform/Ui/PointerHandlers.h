#pragma once
// Pointer callbacks that UI elements and scene objects (with a BoxCollider2D) implement.
// The object that took a press receives that pointer's moves, drags and release.

#include "Platform/Base/Math.h"

namespace Platform::Ui {

struct PointerEventData {
    int pointerId = -1;     // -1 for the mouse, else the finger
    Float2 position;        // screen pixels, origin bottom left
    Float2 pressPosition;   // where the press began
    Float2 delta;           // since the previous event of this pointer
    // A release that the pointer did not make (the window lost focus, or the same pointer was
    // pressed again): the gesture was interrupted rather than finished.
    bool canceled = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerMoveHandler {
public:
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};
// A click: press and release on the same element (buttons, toggles).
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace Platform::Ui
