// The real game on the SDL backend (offscreen video, dummy audio), started the way a player
// starts it and driven by pushed SDL events; see Session.h.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/SceneManager.h"
#include "Scripts/App.h"
#include "Scripts/Scenes/Mains/MainCtlr.h"
#include "Scripts/Scenes/Workshops/Models/Mold.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "Storages/Repositories/SolutionRepository.h"
#include "tests/Player/Screens.h"
#include "tests/Player/Session.h"

namespace {

using namespace EndToEnd;
using Scenes::Mains::MainCtlr;

bool MainMenuShown() { return Session::Find<MainCtlr>() && Uncovered(); }

// From the splash to the uncovered main menu.
void OpenMainMenu(Session& session) { session.Until("the main menu is shown", MainMenuShown); }

// Clicks Start and waits until the game shows its first board.
void ClickStart(Session& session) {
    session.Do("click Start", [&session] { session.Click(Session::CentreOf(*Session::Find<MainCtlr>()->startBtn.Get())); });
    session.Until("Start took the click", [&session] { return session.Logged("[MainCtlr.OnStartClick] OnStartClick"); });
    session.Until("the game shows its board", [] { return ShownChapter().has_value(); });
}

// Swipe keys (w, a, s, d) one at a time, each once the board has settled after the previous one,
// as a player waits for a slide to end.
void Play(Session& session, std::string_view keys) {
    for (char key : keys) {
        std::string name(1, key);
        session.Do("press " + name, [&session, name] { session.Press(name); });
        session.Wait(1);
        session.Until("the board settles after " + name, BoardSettled);
    }
}

TEST(PlayerEndToEnd, TheSplashLeadsToTheMainMenuAndStartOpensTheHub) {
    auto data = FreshDataHome();
    int status = EndToEnd::RunPlayer(data, [](Session& session) {
        OpenMainMenu(session);
        session.Until("a screenshot is saved", [&session] { return session.Screenshot("MainMenu-540x960.png"); }, 1);
        ClickStart(session);
        session.Until("the hub of the default route is shown", [] { return ShownChapter() == "main"; }, 1);
        session.Close();
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(std::filesystem::exists(data / "Tovik" / "Plibs" / "plibs.db"));
}

// A player enters the first world and its first chapter, solves it by keys and is back in that
// world's hub, then closes the game; started again, the game resumes in that hub with the chapter
// still solved.
TEST(PlayerEndToEnd, AChapterPlayedByKeysStaysSolvedAndTheRouteResumes) {
    auto data = FreshDataHome();
    int first = EndToEnd::RunPlayer(data, [](Session& session) {
        OpenMainMenu(session);
        ClickStart(session);
        session.Until("the hub is uncovered", Uncovered);
        session.Until("a screenshot of the hub", [&session] { return session.Screenshot("Hub-540x960.png"); }, 1);
        Play(session, "sa");
        session.Until("the first world is entered", [] { return ShownChapter() == "basics"; });
        Play(session, "sa");
        session.Until("its first chapter is entered", [] { return ShownChapter() == "first_steps"; });
        session.Until("the chapter is uncovered", Uncovered);
        Play(session, "dd");
        session.Until("a screenshot mid-play", [&session] { return session.Screenshot("Chapter-540x960.png"); }, 1);
        Play(session, "sss");
        session.Until("the solved chapter leads back to its world", [] { return ShownChapter() == "basics"; });
        session.Until("a screenshot of the world", [&session] { return session.Screenshot("World-540x960.png"); }, 1);
        session.Close();
    });
    EXPECT_EQ(first, 0);

    int second = EndToEnd::RunPlayer(data, [](Session& session) {
        OpenMainMenu(session);
        ClickStart(session);
        session.Until("the stored route was handed over", [&session] {
            return session.Logged("[MainCtlr.OnStartClick] archive:story: official, chapterRoute: main, basics");
        }, 1);
        session.Until("the game resumes in the world", [] { return ShownChapter() == "basics"; }, 1);
        session.Until("the chapter is still solved", [] {
            return Storages::Repositories::SolutionRepository::GetSolution("official", "first_steps").Completed;
        }, 1);
        session.Close();
    });
    EXPECT_EQ(second, 0);
}

// The level the end-to-end test paints: two glued Plibs three cells left of their land, under
// a wall.
std::string PaintedLevel() {
    using namespace Cores::Models;
    auto mold = Scenes::Workshops::Models::Mold::Blank(5, 5);
    for (int x : {3, 4}) mold->InsertLand(x, 0, Land::Normal(EFruit::Fruit0));
    for (int x : {0, 1}) mold->InsertPlib(x, 0, Plib::Normal(EFruit::Fruit0));
    for (int x : {0, 1, 2}) mold->InsertGround(x, 4, Block::Create());
    return Storages::Repositories::Sketches::SketchEx::ToSketch(*mold);
}

// A level is painted in the editor by mouse drags, copied, played to its end in the game scene,
// and saved once the game has stepped back to the editor; the next start loads it again.
TEST(PlayerEndToEnd, ALevelPaintedInTheEditorIsPlayedSavedAndLoadedInTheNextStart) {
    using Scenes::Workshops::Components::WorkshopMenuView;
    auto data = FreshDataHome();
    Player::PlayerOptions options;
    options.scene = "Workshop";
    std::string painted = PaintedLevel();
    int first = EndToEnd::RunPlayer(data, [&](Session& session) {
        session.Until("the editor shows its board", [] { return ShownEditor() != nullptr; });
        PaintStroke(session, "Land", {{3, 0}, {4, 0}});
        PaintStroke(session, "Plib", {{0, 0}, {1, 0}});
        PaintStroke(session, "Block", {{0, 4}, {1, 4}, {2, 4}});
        session.Until("the level is painted", [painted] { return EditedSketch() == painted; });
        session.Wait(30);  // the stroke highlights fade
        session.Until("a screenshot of the editor",
                      [&session] { return session.Screenshot("Workshop-540x960.png"); }, 1);
        ClickMenu(session, "Copy", &WorkshopMenuView::copyBtn);
        session.Until("the level is on the clipboard", [painted] { return Platform::Clipboard::GetText() == painted; });

        ClickMenu(session, "Play", &WorkshopMenuView::playBtn);
        session.Until("the game shows the level", [] { return ShownChapter() == "my_chapter"; });
        session.Until("the level is uncovered", Uncovered);
        session.Until("a screenshot of the level in play",
                      [&session] { return session.Screenshot("WorkshopPlay-540x960.png"); }, 1);
        Play(session, "dd");
        session.Do("the last swipe", [&session] { session.Press("d"); });
        session.Until("the solved level steps back to the editor", [] { return ShownEditor() != nullptr; });
        session.Until("the editor shows the level it played", [painted] { return EditedSketch() == painted; }, 1);

        ClickMenu(session, "Save", &WorkshopMenuView::saveBtn);
        auto file = data / "Tovik" / "Plibs" / "Stories" / "my_story" / "my_chapter.txt";
        session.Until("the level file is written", [&session, painted, file] {
            return session.Logged("sketch:\n" + painted) && std::filesystem::exists(file);
        });
        session.Close();
    }, options);
    EXPECT_EQ(first, 0);

    int second = EndToEnd::RunPlayer(data, [&](Session& session) {
        session.Until("the editor shows its board", [] { return ShownEditor() != nullptr; });
        ClickMenu(session, "Reset", &WorkshopMenuView::resetBtn);
        std::string blank = Storages::Repositories::Sketches::SketchEx::ToSketch(*Cores::Models::Plate::Blank(5, 5));
        session.Until("a blank board is shown", [blank] { return ShownEditor() && EditedSketch() == blank; });
        ClickMenu(session, "Load", &WorkshopMenuView::loadBtn);
        session.Until("the saved level is loaded", [painted] { return ShownEditor() && EditedSketch() == painted; });
        session.Close();
    }, options);
    EXPECT_EQ(second, 0);
}

}  // namespace

namespace {

// A first scene whose builder fails leaves no dead window behind: the run ends at once, status 1.
TEST(PlayerEndToEnd, AFirstSceneThatCannotBeBuiltEndsTheRunWithStatusOne) {
    Player::PlayerOptions options;
    options.scene = "Unbuildable";
    int status = EndToEnd::RunPlayer(FreshDataHome(), [](Session& session) {
        Platform::SceneManager::Register("Unbuildable", [] { throw std::runtime_error("no ground to stand on"); });
        session.AllowError("no ground to stand on");
        session.AllowError("The first scene, Unbuildable, could not be built; the game stops.");
        session.Wait(600);  // had the run gone on, the script would end here with status 0
    }, options);
    EXPECT_EQ(status, 1);
}

}  // namespace
