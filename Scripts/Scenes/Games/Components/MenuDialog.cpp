/*
 * Passes clicks on the two buttons to the callback and flips the dialog's visibility. A button
 * that is not there is skipped, and a click without a callback does nothing. Neither click closes
 * the dialog here; that is left to the callback.
 */
#include "Scripts/Scenes/Games/Components/MenuDialog.h"

#include "Platform/Engine/GameObject.h"

namespace Scenes::Games::Components {

void MenuDialog::Start() {
    // The buttons may outlive the dialog; their listeners hold it weakly.
    Platform::Handle<MenuDialog> self(std::static_pointer_cast<MenuDialog>(shared_from_this()));
    if (auto button = popBtn.Get()) {
        button->onClick.AddListener([self] {
            if (auto dialog = self.Get()) dialog->OnPopClick();
        });
    }
    if (auto button = returnBtn.Get()) {
        button->onClick.AddListener([self] {
            if (auto dialog = self.Get()) dialog->OnReturnClick();
        });
    }
}

void MenuDialog::OnPopClick() {
    if (callback) callback->Pop();
}

void MenuDialog::OnReturnClick() {
    if (callback) callback->Quit();
}

void MenuDialog::ToggleView() { gameObject().SetActive(!IsOpen()); }

// Reads the same flag that ToggleView flips, so no separate open state has to be kept in step.
bool MenuDialog::IsOpen() const { return gameObject().activeSelf(); }

}  // namespace Scenes::Games::Components
