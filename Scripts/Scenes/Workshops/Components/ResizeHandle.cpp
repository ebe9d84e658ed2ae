#include "Scripts/Scenes/Workshops/Components/ResizeHandle.h"

#include "Scripts/Scenes/Workshops/Tools/PointerEx.h"

namespace Scenes::Workshops::Components {

// A drag begins some pixels away from where the handle was pressed; its begin point is the
// press, so the drag's offset is the whole distance the pointer went.
void ResizeHandle::OnBeginDrag(const Platform::Ui::PointerEventData& data) {
    if (mPointerId) return;
    auto local = Tools::PointerEx::ToLocal(gameObject(), data.pressPosition);
    if (!local) return;
    mPointerId = data.pointerId;
    if (auto call = callback) call->OnBeginDrag(*local);
}

void ResizeHandle::OnDrag(const Platform::Ui::PointerEventData& data) {
    if (mPointerId != data.pointerId) return;
    auto local = Tools::PointerEx::ToLocal(gameObject(), data.position);
    if (!local) return;
    if (auto call = callback) call->OnDrag(*local);
}

void ResizeHandle::OnEndDrag(const Platform::Ui::PointerEventData& data) {
    if (mPointerId != data.pointerId) return;
    mPointerId.reset();
    if (data.canceled) return;
    auto local = Tools::PointerEx::ToLocal(gameObject(), data.position);
    if (!local) return;
    if (auto call = callback) call->OnEndDrag(*local);
}

}  // namespace Scenes::Workshops::Components
