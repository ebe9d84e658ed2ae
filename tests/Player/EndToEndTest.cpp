// The real game on the SDL backend (offscreen video, dummy audio), started the way a player
// starts it and driven by pushed SDL events; see Session.h.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Scripts/App.h"
#include "Scripts/Scenes/Mains/MainCtlr.h"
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

bool MainMenuShown() {
    auto transition = TovikTransitions::BaseTransition::Instance();
    return Session::Find<MainCtlr>() && transition && transition->progress() == 0;
}

// From the splash to the uncovered main menu.
void OpenMainMenu(Session& session) { session.Until("the main menu is shown", MainMenuShown); }

// Today the game scene is missing: the load fails once the screen is covered, the menu
// uncovers and stays usable.
void ClickStart(Session& session) {
    session.AllowError("Scene 'Game' is not registered.");
    session.Do("click Start", [&session] { session.Click(Session::CentreOf(*Session::Find<MainCtlr>()->startBtn.Get())); });
    session.Until("Start took the click", [&session] { return session.Logged("[MainCtlr.OnStartClick] OnStartClick"); });
    session.Until("the screen covers for the load", [] { return !MainMenuShown(); });
    session.Until("the menu uncovers after the failed load", MainMenuShown);
}

TEST(PlayerEndToEnd, TheSplashLeadsToTheMainMenuWhoseStartTakesAClick) {
    auto data = FreshDataHome();
    int status = EndToEnd::RunPlayer(data, [](Session& session) {
        OpenMainMenu(session);
        session.Until("a screenshot is saved", [&session] { return session.Screenshot("MainMenu-540x960.png"); }, 1);
        ClickStart(session);
        session.Until("the default route was handed over", [&session] {
            return session.Logged("[MainCtlr.OnStartClick] archive:story: official, chapterRoute: main");
        }, 1);
        session.Close();
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(std::filesystem::exists(data / "Tovik" / "Plibs" / "plibs.db"));
}

TEST(PlayerEndToEnd, ASecondStartReadsWhatTheFirstStored) {
    auto data = FreshDataHome();
    int first = EndToEnd::RunPlayer(data, [](Session& session) {
        OpenMainMenu(session);
        session.Do("store a route", [] { App::Instance()->SetGameArchive({"official", {"main", "slide"}}); });
        session.Close();
    });
    EXPECT_EQ(first, 0);

    int second = EndToEnd::RunPlayer(data, [](Session& session) {
        OpenMainMenu(session);
        ClickStart(session);
        session.Until("the stored route was handed over", [&session] {
            return session.Logged("[MainCtlr.OnStartClick] archive:story: official, chapterRoute: main, slide");
        }, 1);
        session.Close();
    });
    EXPECT_EQ(second, 0);
}

}  // namespace
