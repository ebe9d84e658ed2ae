#pragma once
// The pointer on the editor's board: presses, moves while pressed and releases, as points in
// this object's local space (the board view's), handed to the callback when one is set.
//
// One pointer at a time: while a press is held, the other pointers' presses, moves and
// releases are ignored, so a second finger neither starts a stroke nor ends the first one.
// A release the pointer did not make (focus loss) ends the stroke like any release: the cells
// painted so far stay, and nothing more is painted. Being disabled while a press is held ends
// the stroke too, at the last point the pointer reached.

#include <memory>
#include <optional>

#include "Platform/Engine/Component.h"
#include "Platform/Base/Math.h"
#include "Platform/Ui/PointerHandlers.h"

namespace Scenes::Workshops::Components {

class MoldInput : public Platform::Component,
                  public Platform::Ui::IPointerDownHandler,
                  public Platform::Ui::IPointerMoveHandler,
                  public Platform::Ui::IPointerUpHandler {
public:
    class ICallback {
    public:
        virtual ~ICallback() = default;
        virtual void OnPress(Float3 position) = 0;
        virtual void OnMove(Float3 position) = 0;
        virtual void OnRelease(Float3 position) = 0;
    };

    // None while the board is not loaded.
    std::shared_ptr<ICallback> callback;

    void OnPointerDown(const Platform::Ui::PointerEventData& data) override;
    void OnPointerMove(const Platform::Ui::PointerEventData& data) override;
    void OnPointerUp(const Platform::Ui::PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    // Moves the press point to the event's point; false when it has none (no camera).
    bool Track(Float2 screen);

    std::optional<int> mPointerId;  // the pointer whose press is held
    Float3 mPoint;                  // where that pointer was last
};

}  // namespace Scenes::Workshops::Components
