// The main menu on the headless engine, reached through the real start-up.

#include "Scripts/Scenes/Mains/MainCtlr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Ui/RectTransform.h"
#include "Scripts/App.h"
#include "Platform/Sql/Connection.h"
#include "Storages/Repositories/ArchiveRepository.h"
#include "Storages/Repositories/Databases/DatabaseClient.h"
#include "TovikCores/Tools/SceneStacker.h"
#include "tests/Scripts/GameScenesFixture.h"

using Platform::InputEvent;
using Platform::SceneManager;
using Scenes::Mains::MainCtlr;

namespace {

class MainCtlrTest : public TestSupport::GameScenesFixture {
protected:
    // Starts the game and waits until the menu is uncovered.
    void OpenMenu() {
        StartScene("Splash");
        // Ctlr() is asked as well, since an uncovered screen alone could still be the splash
        // scene. A failed ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(FramesUntil([&] { return Uncovered() && Ctlr(); }, 100));
        log.Clear();
    }

    static std::shared_ptr<MainCtlr> Ctlr() {
        auto ctlrs = Live<MainCtlr>();
        return ctlrs.empty() ? nullptr : ctlrs.back();
    }

    // A mouse press and release on the start button, then one frame.
    void ClickStart() {
        auto rect = Ctlr()->startBtn->gameObject().GetComponent<Platform::Ui::RectTransform>();
        // The click goes in as screen input at the button's place, not as a call of its handler,
        // so a mask lying over the button can take it.
        const auto& area = rect->screenRect();
        Float2 centre{(area.min.x + area.max.x) / 2, (area.min.y + area.max.y) / 2};
        backend.Inject({InputEvent::EType::PointerDown, {}, false, centre, -1});
        backend.Inject({InputEvent::EType::PointerUp, {}, false, centre, -1});
        Frames(1);
    }

    int Count(const std::string& message) const {
        auto messages = log.Messages();
        return static_cast<int>(std::count(messages.begin(), messages.end(), message));
    }
};

}  // namespace

TEST_F(MainCtlrTest, OnlyTheStartButtonIsShown) {
    OpenMenu();
    auto ctlr = Ctlr();
    EXPECT_TRUE(ctlr->startBtn->gameObject().activeInHierarchy());
    // activeSelf shows that the button itself is switched off, not merely hidden by an inactive
    // parent.
    EXPECT_FALSE(ctlr->workshopBtn->gameObject().activeSelf());
}

TEST_F(MainCtlrTest, StartHandsOverTheDefaultStoryAndOpensTheGame) {
    OpenMenu();
    ClickStart();
    EXPECT_EQ(Count("[MainCtlr.OnStartClick] OnStartClick"), 1);
    EXPECT_EQ(Count("[MainCtlr.OnStartClick] archive:story: official, chapterRoute: main"), 1);
    auto story = App::Instance()->PassStory;
    ASSERT_TRUE(story);
    EXPECT_EQ(story->Name(), "official");

    // Sent with no wait after the first click, while the change of scene covers the menu.
    ClickStart();
    EXPECT_EQ(Count("[MainCtlr.OnStartClick] OnStartClick"), 1) << "the covering mask took the second click";

    ASSERT_TRUE(FramesUntil([&] { return Uncovered(); }, 200));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(TovikCores::Tools::SceneStacker::GetParentScene(), "Main");
}

TEST_F(MainCtlrTest, StartLoadsTheGameSceneOnceUnderTheMenu) {
    int built = 0;
    // The scene's build function is only this counter here, so built tells how often the scene was
    // loaded.
    SceneManager::Register("Game", [&] { ++built; });
    // The order matters: the database is opened before the archive is saved, and the archive is
    // saved before the menu opens, because the menu reads it once and then uses a cached one.
    Storages::Repositories::Databases::DatabaseClient::Init(
        std::make_shared<Platform::Sql::Connection>(DatabaseFile().string()));
    Storages::Repositories::ArchiveRepository::SaveGameArchive({"official", {"main", "slide"}});
    OpenMenu();
    ClickStart();
    ClickStart();
    EXPECT_EQ(Count("[MainCtlr.OnStartClick] archive:story: official, chapterRoute: main, slide"), 1);
    ASSERT_TRUE(FramesUntil([&] { return Uncovered(); }, 200));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(built, 1);
    EXPECT_EQ(TovikCores::Tools::SceneStacker::GetParentScene(), "Main");
}

TEST_F(MainCtlrTest, AMenuLoadedAgainHidesTheWorkshopButtonAndReadsTheCachedArchive) {
    OpenMenu();
    // Saved after the first menu has read its archive, so the log line tells which one was used:
    // the cached one names official and main, the stored row other and elsewhere.
    Storages::Repositories::ArchiveRepository::SaveGameArchive({"other", {"elsewhere"}});
    StartScene("Main");
    ASSERT_TRUE(FramesUntil([&] { return Ctlr() && Ctlr()->startBtn; }, 10));
    EXPECT_FALSE(Ctlr()->workshopBtn->gameObject().activeSelf());
    ClickStart();
    EXPECT_EQ(Count("[MainCtlr.OnStartClick] archive:story: official, chapterRoute: main"), 1)
        << "the archive cached at the first menu, not the row stored since";
}

TEST_F(MainCtlrTest, AMenuOpenedFirstIsNotCoveredAndTakesClicks) {
    // No splash scene comes first, so no scene change has put a cover over the menu.
    StartScene("Main");
    Frames(2);
    ClickStart();
    EXPECT_EQ(Count("[MainCtlr.OnStartClick] OnStartClick"), 1);
}

// At this pace the uncover's 50th frame ends 50 us short of its half second, where the eased cover
// already reads fully off: the first frame that shows the menu uncovered must take the click.
TEST_F(MainCtlrTest, TheMenuTakesAClickInTheFirstFrameItShowsUncovered) {
    // About 0.009999 s a frame, so 50 frames make 0.49995 s. The wait below must run at the same
    // pace, or its frames would not land just short of the half second.
    constexpr double Pace = (0.5 - 0.00005) / 50;
    StartScene("Splash", Pace);
    ASSERT_TRUE(FramesUntil([&] { return Uncovered() && Ctlr(); }, 200, Pace));
    // No frame runs between the wait and the click, so the click comes right after the first frame
    // that met the condition.
    log.Clear();
    ClickStart();
    EXPECT_EQ(Count("[MainCtlr.OnStartClick] OnStartClick"), 1);
}
