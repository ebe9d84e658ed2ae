#pragma once
// One of the four drag handles beside the editor's board: its drag, as points in its own local
// space, handed to the callback when one is set. The drag's begin point is where the handle
// was pressed.
//
// One pointer at a time: a second pointer's drag on the handle is ignored, and so is an
// end-drag without its begin-drag. A drag that ends by a release the pointer did not make
// (focus loss) is dropped without an end-drag, so an interrupted drag resizes nothing.

#include <memory>
#include <optional>

#include "Platform/Engine/Component.h"
#include "Platform/Base/Math.h"
#include "Platform/Ui/PointerHandlers.h"

namespace Scenes::Workshops::Components {

class ResizeHandle : public Platform::Component,
                     public Platform::Ui::IBeginDragHandler,
                     public Platform::Ui::IDragHandler,
                     public Platform::Ui::IEndDragHandler {
public:
    class ICallback {
    public:
        virtual ~ICallback() = default;
        virtual void OnBeginDrag(Float3 position) = 0;
        virtual void OnDrag(Float3 position) = 0;
        virtual void OnEndDrag(Float3 position) = 0;
    };

    std::shared_ptr<ICallback> callback;

    // Whether a drag of this handle is in progress.
    bool IsDragging() const { return mPointerId.has_value(); }

    void OnBeginDrag(const Platform::Ui::PointerEventData& data) override;
    void OnDrag(const Platform::Ui::PointerEventData& data) override;
    void OnEndDrag(const Platform::Ui::PointerEventData& data) override;

protected:
    void OnDisable() override { mPointerId.reset(); }

private:
    std::optional<int> mPointerId;  // the pointer whose drag is in progress
};

}  // namespace Scenes::Workshops::Components
