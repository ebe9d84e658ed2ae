/*
 * Wires six buttons to six click methods, each of which logs the click and passes it to the
 * callback. Start subscribes through one helper that pairs a button with a member function. The
 * callback is looked up at click time, so it can be set, replaced or cleared later without
 * subscribing again.
 */
#include "Scripts/Scenes/Workshops/Components/WorkshopMenuView.h"

#include "TovikCores/Tools/Log.h"

namespace Scenes::Workshops::Components {

using TovikCores::Tools::Log;

void WorkshopMenuView::Start() {
    // The buttons may outlive the menu; their listeners hold it weakly.
    Platform::Handle<WorkshopMenuView> self(std::static_pointer_cast<WorkshopMenuView>(shared_from_this()));
    auto subscribe = [&self](const Platform::Handle<Platform::Ui::Button>& button, void (WorkshopMenuView::*click)()) {
        button->onClick.AddListener([self, click] {
            // The local view keeps the menu alive for the length of the call; once the menu is
            // gone, the click is dropped.
            if (auto view = self.Get()) (view.get()->*click)();
        });
    };
    subscribe(playBtn, &WorkshopMenuView::OnPlayClick);
    subscribe(copyBtn, &WorkshopMenuView::OnCopyClick);
    subscribe(pasteBtn, &WorkshopMenuView::OnPasteClick);
    subscribe(resetBtn, &WorkshopMenuView::OnResetClick);
    subscribe(loadBtn, &WorkshopMenuView::OnLoadClick);
    subscribe(saveBtn, &WorkshopMenuView::OnSaveClick);
}

// Each takes its own reference to the callback, which the call may replace.
void WorkshopMenuView::OnPlayClick() {
    // Logged ahead of the callback check, so a click with no callback set still shows in the log.
    Log::N("MenuView.OnPlayClick");
    if (auto call = callback) call->OnPlayClick();
}

void WorkshopMenuView::OnCopyClick() {
    Log::N("MenuView.OnCopyClick");
    if (auto call = callback) call->OnCopyClick();
}

void WorkshopMenuView::OnPasteClick() {
    Log::N("MenuView.OnPasteClick");
    if (auto call = callback) call->OnPasteClick();
}

void WorkshopMenuView::OnResetClick() {
    Log::N("MenuView.OnResetClick");
    if (auto call = callback) call->OnResetClick();
}

void WorkshopMenuView::OnLoadClick() {
    Log::N("MenuView.OnLoadClick");
    if (auto call = callback) call->OnLoadClick();
}

void WorkshopMenuView::OnSaveClick() {
    Log::N("MenuView.OnSaveClick");
    if (auto call = callback) call->OnSaveClick();
}

}  // namespace Scenes::Workshops::Components
