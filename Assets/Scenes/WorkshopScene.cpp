/*
 * Builds the editor scene by creating camera, controls, board and input in turn, then handing them
 * to the controller. The controls come before the board because the board is fitted into their
 * free area and reads the chosen tool from their palette.
 */
#include "Assets/Scenes/WorkshopScene.h"

#include "Assets/Scenes/Look.h"
#include "Assets/Scenes/Persistent.h"
#include "Assets/Scenes/WorkshopBoard.h"
#include "Assets/Scenes/WorkshopUi.h"
#include "Platform/Engine/SceneManager.h"
#include "Scripts/Scenes/Workshops/Components/WorkshopInput.h"
#include "Scripts/Scenes/Workshops/WorkshopCtlr.h"

namespace Assets::Scenes {

namespace {

void BuildWorkshop() {
    AddPersistentObjects();
    auto camera = AddCamera();
    WorkshopUi ui = AddWorkshopUi();
    auto moldView = AddMoldView(*camera, ui.boardArea, ui.toolsView);
    auto input =
        Platform::GameObject::Create("WorkshopInput")->AddComponent<::Scenes::Workshops::Components::WorkshopInput>();

    // Created last, when everything it refers to exists. Of the controls it receives only the
    // names and the menu; the tool palette reaches it through the board view at most.
    auto ctlr = Platform::GameObject::Create("WorkshopCtlr")->AddComponent<::Scenes::Workshops::WorkshopCtlr>();
    ctlr->input = input;
    ctlr->storyIf = ui.storyIf;
    ctlr->chapterIf = ui.chapterIf;
    ctlr->menuView = ui.menuView;
    ctlr->moldView = moldView;
}

}  // namespace

void RegisterWorkshopScene() { Platform::SceneManager::Register("Workshop", BuildWorkshop); }

}  // namespace Assets::Scenes
