// The real game on the SDL backend (offscreen video, dummy audio), started the way a player
// starts it and driven by pushed SDL events; see Session.h.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Scripts/App.h"
#include "Scripts/Scenes/Games/Collections/PlateView.h"
#include "Scripts/Scenes/Games/GameCtlr.h"
#include "Scripts/Scenes/Mains/MainCtlr.h"
#include "Storages/Repositories/SolutionRepository.h"
#include "TovikTransitions/BaseTransition.h"
#include "tests/Player/Session.h"

namespace {

using EndToEnd::Session;
using Scenes::Mains::MainCtlr;

// A fresh data folder for the running test, in the build tree.
std::filesystem::path FreshDataHome() {
    auto folder = std::filesystem::path(TOVIK_E2E_DATA) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

bool Uncovered() {
    auto transition = TovikTransitions::BaseTransition::Instance();
    return transition && transition->progress() == 0;
}

bool MainMenuShown() { return Session::Find<MainCtlr>() && Uncovered(); }

// The chapter of the board the game shows, once its view has loaded it and takes keys; none before.
std::optional<std::string> ShownChapter() {
    auto ctlr = Session::Find<Scenes::Games::GameCtlr>();
    auto view = Session::Find<Scenes::Games::Collections::PlateView>();
    if (!ctlr || !view || !view->Data() || !ctlr->input->callback) return std::nullopt;
    return view->Data()->Chapter();
}

// No command is pending and the board has finished showing the last one.
bool BoardSettled() {
    auto ctlr = Session::Find<Scenes::Games::GameCtlr>();
    return ctlr && ctlr->Idle();
}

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

}  // namespace
