/*
 * Makes the scene "Game" from a builder function that is handed to the scene manager under that
 * name. The builder creates the camera, board, UI and input first and the controller last, because
 * the controller's fields are filled from what those earlier steps return.
 */
#include "Assets/Scenes/GameScene.h"

#include "Assets/Scenes/Board.h"
#include "Assets/Scenes/GameUi.h"
#include "Assets/Scenes/Look.h"
#include "Assets/Scenes/Persistent.h"
#include "Platform/Engine/SceneManager.h"
#include "Scripts/Scenes/Games/Components/GameInput.h"
#include "Scripts/Scenes/Games/GameCtlr.h"

namespace Assets::Scenes {

namespace {

void BuildGame() {
    AddPersistentObjects();
    auto camera = AddCamera();
    // With no parent the board becomes a root object.
    auto plateView = AddPlateView(nullptr, *camera);
    GameUi ui = AddGameUi();
    auto input = Platform::GameObject::Create("GameInput")->AddComponent<::Scenes::Games::Components::GameInput>();

    auto ctlr = Platform::GameObject::Create("GameCtlr")->AddComponent<::Scenes::Games::GameCtlr>();
    ctlr->input = input;
    ctlr->uiCtlr = ui.uiCtlr;
    ctlr->titleT = ui.titleT;
    ctlr->menuView = ui.menuView;
    ctlr->menuDialog = ui.menuDialog;
    ctlr->plateView = plateView;
}

}  // namespace

void RegisterGameScene() { Platform::SceneManager::Register("Game", BuildGame); }

}  // namespace Assets::Scenes
