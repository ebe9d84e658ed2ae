// The real game on the SDL backend: the game's menu dialog, which holds the board behind it
// still, and the editor, whose resized board looks as the same level loaded again and whose
// names at the top are plain labels.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Render/SceneWalk.h"
#include "Platform/Render/Texture.h"
#include "Scripts/Scenes/Workshops/Components/ResizeHandles.h"
#include "tests/Player/Screens.h"
#include "tests/Player/Session.h"
#include "tests/Support/Artefacts.h"
#include "tests/Support/PixelDiff.h"

namespace {

using namespace EndToEnd;
using Scenes::Workshops::Components::WorkshopMenuView;

// The live button of that name.
std::shared_ptr<Platform::Ui::Button> NamedButton(const std::string& name) {
    std::shared_ptr<Platform::Ui::Button> found;
    Platform::Render::WalkActiveComponents([&](Platform::Component& component) {
        if (auto* button = dynamic_cast<Platform::Ui::Button*>(&component); button && component.gameObject().name() == name)
            found = std::static_pointer_cast<Platform::Ui::Button>(button->shared_from_this());
    });
    return found;
}

void ClickButton(Session& session, const std::string& name) {
    session.Do("click " + name, [&session, name] { session.Click(Session::CentreOf(*NamedButton(name))); });
}

bool MenuOpen() {
    auto ctlr = Session::Find<Scenes::Games::GameCtlr>();
    return ctlr && ctlr->menuDialog->IsOpen();
}

// The level the game shows, as text; none without a board.
std::string PlayedSketch() {
    auto view = Session::Find<Scenes::Games::Collections::PlateView>();
    return view && view->Data() ? Storages::Repositories::Sketches::SketchEx::ToSketch(*view->Data()) : "";
}

// A level played from the editor: keys, a drag and Escape give no command while the menu dialog
// is open (the drag, ending on the dim, closes it); once it is closed the keys act again, and
// its Quit game leaves for the editor.
TEST(PlayerEndToEnd, TheOpenMenuDialogHoldsTheBoardStill) {
    Player::PlayerOptions options;
    options.scene = "Workshop";
    auto before = std::make_shared<std::string>();
    int status = RunPlayer(FreshDataHome(), [&](Session& session) {
        session.Until("the editor shows its board", [] { return ShownEditor() != nullptr; });
        PaintStroke(session, "Plib", {{0, 2}});
        ClickMenu(session, "Play", &WorkshopMenuView::playBtn);
        session.Until("the game shows the level", [] { return ShownChapter() == "my_chapter" && Uncovered(); });
        session.Do("keep the level", [before] { *before = PlayedSketch(); });
        ClickButton(session, "MenuBtn");
        session.Until("the menu dialog opens", MenuOpen, 1);
        for (const char* key : {"d", "rightarrow", "escape", "backspace", "r"})
            session.Do(std::string("press ") + key, [&session, key] { session.Press(key); });
        session.Wait(60);
        session.Until("a screenshot of the open dialog",
                      [&session] { return session.Screenshot("MenuDialogOpen-540x960.png"); }, 1);
        session.Until("the dialog is still open over the same board", [before] {
            return MenuOpen() && BoardSettled() && PlayedSketch() == *before &&
                   Platform::SceneManager::ActiveSceneName() == "Game";
        }, 1);
        // below the dialog's panel, from the board's left side to its right
        session.Do("drag across the dim", [&session] { session.Drag({{60, 250}, {200, 250}, {480, 250}}); });
        session.Wait(30);
        session.Until("the dim closed the dialog and nothing moved",
                      [before] { return !MenuOpen() && BoardSettled() && PlayedSketch() == *before; }, 1);

        session.Do("press d", [&session] { session.Press("d"); });
        session.Until("the Plib slides right", [before] { return BoardSettled() && PlayedSketch() != *before; });
        ClickButton(session, "MenuBtn");
        session.Until("the menu dialog opens", MenuOpen, 2);
        ClickButton(session, "ReturnBtn");
        session.Until("Quit game goes back to the editor", [] { return ShownEditor() != nullptr; });
        session.Close();
    }, options);
    EXPECT_EQ(status, 0);
}

// The pictures a run leaves, read back.
std::shared_ptr<Platform::Render::Texture> Picture(const std::string& name) {
    return Platform::Render::Texture::Load(TestSupport::ArtefactPath(name));
}

// Walls (a row of three and a single block), lands and Plibs painted by mouse drags, the board
// grown by the right and the bottom handle: the screen is the same as after the level is copied
// and pasted back, which loads it afresh. The level's names at the top are plain labels.
TEST(PlayerEndToEnd, AResizedEditorBoardLooksAsTheSameLevelLoadedAgain) {
    Player::PlayerOptions options;
    options.scene = "Workshop";
    auto pasted = std::make_shared<std::shared_ptr<Scenes::Workshops::Models::IMold>>();
    int status = RunPlayer(FreshDataHome(), [&](Session& session) {
        session.Until("the editor shows its board", [] { return ShownEditor() != nullptr; });
        session.Until("the names are labels of the stored level", [] {
            auto ctlr = ShownEditor();
            return ctlr->storyIf->text == "my_story" && ctlr->chapterIf->text == "my_chapter";
        }, 1);
        PaintStroke(session, "Block", {{1, 3}, {2, 3}, {3, 3}});
        PaintStroke(session, "Land", {{0, 0}, {1, 0}});
        PaintStroke(session, "Block", {{2, 1}});
        PaintStroke(session, "Plib", {{3, 0}, {4, 0}});
        for (auto [name, offset, size] : {std::tuple{"right", Float2{1, 0}, Int2{6, 5}},
                                          std::tuple{"down", Float2{0, -1}, Int2{6, 6}}}) {
            std::string side = name;
            session.Do("drag the " + side + " handle one cell out", [&session, side, offset] {
                auto handles = ShownEditor()->moldView->resizeHandles.Get();
                auto handle = side == "right" ? handles->rightHandle : handles->downHandle;
                Float2 from = handle->gameObject().localPosition.xy();
                session.Drag({BoardPixel(from), BoardPixel(from + offset / 2), BoardPixel(from + offset)});
            });
            session.Until("the board is " + size.ToString(), [size] {
                auto ctlr = ShownEditor();
                return ctlr && ctlr->Data()->Mold()->Size() == size;
            });
            session.Wait(120);  // a second at most: the refit (and the highlights) end in a quarter
        }
        session.Until("a screenshot of the resized board",
                      [&session] { return session.Screenshot("EditorResized-540x960.png"); }, 1);

        ClickMenu(session, "Copy", &WorkshopMenuView::copyBtn);
        session.Until("the level is on the clipboard", [] { return Platform::Clipboard::GetText() == EditedSketch(); });
        session.Do("keep the level before pasting", [pasted] { *pasted = ShownEditor()->Data()->Mold(); });
        ClickMenu(session, "Paste", &WorkshopMenuView::pasteBtn);
        session.Until("the pasted level is shown", [pasted] {
            auto ctlr = ShownEditor();
            return ctlr && ctlr->Data()->Mold() != *pasted;
        });
        session.Do("let the old level go", [pasted] { pasted->reset(); });
        session.Until("a screenshot of the level pasted back",
                      [&session] { return session.Screenshot("EditorPasted-540x960.png"); }, 1);
        session.Close();
    }, options);
    ASSERT_EQ(status, 0);
    auto resized = Picture("EditorResized-540x960.png");
    auto loaded = Picture("EditorPasted-540x960.png");
    ASSERT_TRUE(resized && loaded);
    EXPECT_EQ(TestSupport::DifferingPixels(*resized, *loaded), 0);
}

}  // namespace
