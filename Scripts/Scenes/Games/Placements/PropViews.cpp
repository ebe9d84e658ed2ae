/*
 * Makes the exit and teleport views and sets a teleport's look. Generate passes the running index
 * along as a set-up step, and ApplyLook later turns it and the completed flag into text, colour
 * and material.
 */
#include "Scripts/Scenes/Games/Placements/PropViews.h"

#include <string>

#include "Scripts/Scenes/Games/Collections/PropsView.h"

namespace Scenes::Games::Placements {

using namespace Cores::Models;

Platform::Task<std::shared_ptr<ExitView>> ExitView::Generate(std::shared_ptr<IExit> data,
                                                             std::shared_ptr<Collections::PropsView> containerView) {
    return Make(std::move(data), containerView, containerView->gameObject());
}

Platform::Task<std::shared_ptr<TeleportView>> TeleportView::Generate(
    std::shared_ptr<ITeleport> data, std::shared_ptr<Collections::PropsView> containerView, std::int32_t index) {
    // Captured by value, so the set-up stays valid after this function returns; mIndex has to be
    // set before ApplyLook reads it.
    auto setUp = [index](TeleportView& view) { view.mIndex = index; };
    return Make(std::move(data), containerView, containerView->gameObject(), setUp);
}

void TeleportView::Awake() {
    if (auto label = indexT.Get()) label->text = "";
}

void TeleportView::ApplyLook(const ITeleport& data) {
    ChangeTeleportState(data);
    // The index counts from 0, so index 0 shows "1".
    indexT->text = std::to_string(mIndex + 1);
}

void TeleportView::ChangeTeleportState(const ITeleport& data) {
    bool completed = data.Completed();
    indexT->color = completed ? completeTextColor : undoneTextColor;
    mr->material = completed ? completedMat : undoneMat;
}

}  // namespace Scenes::Games::Placements
