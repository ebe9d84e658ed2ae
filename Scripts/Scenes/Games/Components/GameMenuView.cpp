/*
 * Connects the four buttons to their click handlers in Start. The callback is looked up at each
 * click, so it may be set or replaced after the buttons are wired.
 */
#include "Scripts/Scenes/Games/Components/GameMenuView.h"

#include "TovikCores/Tools/Log.h"

namespace Scenes::Games::Components {

using TovikCores::Tools::Log;

void GameMenuView::Start() {
    // The buttons may outlive the view; their listeners hold it weakly.
    Platform::Handle<GameMenuView> self(std::static_pointer_cast<GameMenuView>(shared_from_this()));
    // Takes the handler as a member function pointer, so one lambda serves all four buttons. A
    // button handle with no object is skipped. The listener copies self and click, because it runs
    // long after this lambda and its locals are gone.
    auto wire = [&self](const Platform::Handle<Platform::Ui::Button>& button, void (GameMenuView::*click)()) {
        if (auto target = button.Get()) {
            target->onClick.AddListener([self, click] {
                if (auto view = self.Get()) (view.get()->*click)();
            });
        }
    };
    wire(undoBtn, &GameMenuView::OnUndoClick);
    wire(redoBtn, &GameMenuView::OnRedoClick);
    wire(resetBtn, &GameMenuView::OnResetClick);
    wire(escBtn, &GameMenuView::OnEscClick);
}

void GameMenuView::OnUndoClick() {
    Log::N();
    if (callback) callback->OnUndoClick();
}

void GameMenuView::OnRedoClick() {
    Log::N();
    if (callback) callback->OnRedoClick();
}

void GameMenuView::OnResetClick() {
    Log::N();
    if (callback) callback->OnResetClick();
}

void GameMenuView::OnEscClick() {
    Log::N();
    if (callback) callback->OnEscClick();
}

}  // namespace Scenes::Games::Components
