/*
 * Turns pointer events into press, move and release calls, with mPointerId as the gate: a press
 * that maps to a local point sets it, and the release or disabling clears it.
 */
#include "Scripts/Scenes/Workshops/Components/MoldInput.h"

#include "Scripts/Scenes/Workshops/Tools/PointerEx.h"

namespace Scenes::Workshops::Components {

bool MoldInput::Track(Float2 screen) {
    auto local = Tools::PointerEx::ToLocal(gameObject(), screen);
    if (local) mPoint = *local;
    return local.has_value();
}

void MoldInput::OnPointerDown(const Platform::Ui::PointerEventData& data) {
    if (mPointerId) return;
    if (!Track(data.position)) return;
    mPointerId = data.pointerId;
    if (auto call = callback) call->OnPress(mPoint);
}

void MoldInput::OnPointerMove(const Platform::Ui::PointerEventData& data) {
    // An empty mPointerId equals no id, so moves without a held press stop here too.
    if (mPointerId != data.pointerId) return;
    if (!Track(data.position)) return;
    if (auto call = callback) call->OnMove(mPoint);
}

void MoldInput::OnPointerUp(const Platform::Ui::PointerEventData& data) {
    if (mPointerId != data.pointerId) return;
    mPointerId.reset();
    // The result is ignored on purpose: if the point cannot be mapped, mPoint keeps its last value
    // and the release is still reported.
    Track(data.position);
    if (auto call = callback) call->OnRelease(mPoint);
}

void MoldInput::OnDisable() {
    // Its release would not reach a disabled component.
    if (!mPointerId) return;
    mPointerId.reset();
    if (auto call = callback) call->OnRelease(mPoint);
}

}  // namespace Scenes::Workshops::Components
