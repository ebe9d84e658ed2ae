#pragma once
// The game scene's UI: the puzzle title at the top, the menu bar of undo, redo, reset and escape
// at the bottom, a menu button that opens the dialog, and the dialog (pop and return over a
// dimmed board, hidden at first). Laid out for a portrait phone; the canvas keeps the whole
// 1080 x 1920 reference in view on any window shape, with the bars on the screen's edges.

#include <memory>

#include "Platform/Ui/Text.h"
#include "Scripts/Scenes/Games/Components/GameMenuView.h"
#include "Scripts/Scenes/Games/Components/GameUiCtlr.h"
#include "Scripts/Scenes/Games/Components/MenuDialog.h"

namespace Assets::Scenes {

// What the game scene's controller is wired to.
struct GameUi {
    std::shared_ptr<::Scenes::Games::Components::GameUiCtlr> uiCtlr;  // on the UI's canvas
    std::shared_ptr<Platform::Ui::Text> titleT;
    std::shared_ptr<::Scenes::Games::Components::GameMenuView> menuView;
    std::shared_ptr<::Scenes::Games::Components::MenuDialog> menuDialog;
};

// Builds the UI as roots of the scene being built.
GameUi AddGameUi();

}  // namespace Assets::Scenes
