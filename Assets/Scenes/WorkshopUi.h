#pragma once
// The level editor's screen controls, on a canvas of their own. Everything the thumb needs sits
// at the bottom: the menu, above it the tool palette, above that the room where the land and
// Plib panels open; the names of the level sit at the top. Laid out in canvas units of a 1080 wide
// portrait screen, scaled to the width on tall screens and to the height on wide ones.

#include <memory>

#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Scripts/Scenes/Workshops/Components/ToolsView.h"
#include "Scripts/Scenes/Workshops/Components/WorkshopMenuView.h"

namespace Assets::Scenes {

struct WorkshopUi {
    // The palette: its six tool buttons share one toggle group, which allows none on; its
    // inspector parent is inspectorParentRt.
    std::shared_ptr<::Scenes::Workshops::Components::ToolsView> toolsView;
    std::shared_ptr<Platform::Ui::RectTransform> inspectorParentRt;
    // The menu with its six buttons set; no callback yet.
    std::shared_ptr<::Scenes::Workshops::Components::WorkshopMenuView> menuView;
    // The story's and the chapter's name, plain text under a caption each.
    std::shared_ptr<Platform::Ui::Text> storyIf;
    std::shared_ptr<Platform::Ui::Text> chapterIf;
    // The part of the screen that no control covers, between the names and the panels.
    std::shared_ptr<Platform::Ui::RectTransform> boardArea;
};

WorkshopUi AddWorkshopUi();

}  // namespace Assets::Scenes
