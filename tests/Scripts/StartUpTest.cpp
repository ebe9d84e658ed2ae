// The game's start-up on the headless engine with the real scenes: Splash, the app states,
// the main menu behind the transition.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Sql/Connection.h"
#include "Scripts/App.h"
#include "Scripts/Audios/AudioManager.h"
#include "Scripts/Scenes/Mains/MainCtlr.h"
#include "Storages/Repositories/ArchiveRepository.h"
#include "Storages/Repositories/Databases/DatabaseClient.h"
#include "TovikCores/Tools/SceneStacker.h"
#include "TovikTransitions/BaseTransition.h"
#include "tests/Scripts/GameScenesFixture.h"

using Platform::SceneManager;
using Storages::Repositories::ArchiveRepository;
using Storages::Repositories::Models::GameArchive;
using Storages::Repositories::Models::WorkshopArchive;
using TovikCores::Tools::SceneStacker;

namespace {

// Runs the game from its first scene and checks what that leaves behind: log lines, scene stack,
// persistent objects and stored archives. Splash leads through the app states into Main over
// several frames, so the tests wait for a condition instead of a fixed moment. App keeps the
// archives it has read while ArchiveRepository goes to the database, and comparing the two tells a
// cached value from a stored one. A test that uses the repository before any scene has started
// must first call DatabaseClient::Init.
class StartUpTest : public TestSupport::GameScenesFixture {
protected:
    // Runs the start-up until WorldState has written its last line.
    void StartUp() {
        StartScene("Splash");
        // Six lines are a start and an end for CertificationState.Enter, CertificationState.Exit
        // and WorldState.Enter. A timeout leaves only this helper, not the calling test.
        ASSERT_TRUE(FramesUntil([&] { return log.Lines().size() >= 6; }, 100));
    }

    // Counts over a connection of its own, so it sees what is in the file and not what App holds.
    // A missing table throws instead of counting as 0.
    int ConfigRows() {
        Platform::Sql::Connection db(DatabaseFile().string());
        SQLite::Statement count(db.Database(), "SELECT COUNT(*) FROM ConfigTable");
        // COUNT(*) gives one row even for an empty table, but it can be read only after this step.
        count.executeStep();
        return count.getColumn(0).getInt();
    }

};

}  // namespace

TEST_F(StartUpTest, SplashRunsTheAppStatesIntoMainWithTheDatabaseReady) {
    // No frame is run between the load and the next check, so the two lines must come from the
    // creation of the scene itself.
    SceneManager::LoadScene("Splash");
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"[CertificationState.Enter] start", "[CertificationState.Enter] end"}))
        << "the certification state ran while Splash was created";
    EXPECT_EQ(Platform::Application::targetFrameRate(), 120);

    ASSERT_TRUE(FramesUntil([&] { return log.Lines().size() >= 6; }, 100));
    auto transition = TovikTransitions::BaseTransition::Instance();
    ASSERT_TRUE(transition);
    EXPECT_EQ(transition->progress(), 0) << "uncovered before the last line";
    // Time for a surplus line to appear: the list below is exact, whereas the wait above accepted
    // six or more.
    Frames(3);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  "[CertificationState.Enter] start", "[CertificationState.Enter] end",
                                  "[CertificationState.Exit] start", "[CertificationState.Exit] end",
                                  "[WorldState.Enter] start", "[WorldState.Enter] end"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");

    // The stack holds "Main" alone: nothing to step back to, and "Main" is below the next scene.
    EXPECT_FALSE(SceneStacker::CanBackScene());
    // An empty scene takes the place of the real game, as only the stack matters here.
    SceneManager::Register("Game", [] {});
    auto game = SceneStacker::LoadSceneAsync("Game");
    // Asked before the frames below, so the parent must be known as soon as the load is requested.
    EXPECT_EQ(SceneStacker::GetParentScene(), "Main");
    Frames(2);

    Platform::Sql::Connection db(DatabaseFile().string());
    for (const char* table : {"ConfigTable", "PuzzleTable", "SolutionTable"}) EXPECT_TRUE(db.TableExists(table)) << table;
    EXPECT_EQ(App::Instance()->GameArchive(), GameArchive::Default());
    EXPECT_EQ(App::Instance()->WorkshopArchive(), WorkshopArchive::Default());
    EXPECT_EQ(ConfigRows(), 0) << "defaults are not written";
}

// Loads Main a second time, which brings its own copies of the persistent objects, and checks that
// the first ones stay and that their set-up is not repeated.
TEST_F(StartUpTest, TheSecondPersistentObjectsOfAReloadedSceneRemoveThemselves) {
    StartUp();
    auto apps = Live<App>();
    ASSERT_EQ(apps.size(), 1u) << "Main's own App gave way at once";
    auto transition = TovikTransitions::BaseTransition::Instance();

    // Any value other than the start-up's 120 would do: a repeated set-up would put 120 back.
    Platform::Application::SetTargetFrameRate(30);
    StartScene("Main");
    // Compares the pointers and not just the number, so a new App in place of the old one would
    // fail.
    EXPECT_EQ(Live<App>(), apps);
    EXPECT_EQ(Live<TovikTransitions::BaseTransition>().size(), 1u);
    EXPECT_EQ(TovikTransitions::BaseTransition::Instance(), transition);
    EXPECT_EQ(Live<Audios::AudioManager>().size(), 1u);
    EXPECT_EQ(Platform::Application::targetFrameRate(), 30) << "the frame rate is not set again";
    EXPECT_FALSE(SceneStacker::CanBackScene()) << "the scene stack is not seeded again";
    EXPECT_EQ(Live<Scenes::Mains::MainCtlr>().size(), 1u);
}

// Splash never runs here, so the stack has to get its bottom entry from the scene that was opened
// first.
TEST_F(StartUpTest, AnotherFirstSceneBecomesTheBottomOfTheSceneStack) {
    StartScene("Main");
    ASSERT_TRUE(App::Instance());
    SceneManager::Register("Game", [] {});
    auto game = SceneStacker::LoadSceneAsync("Game");
    EXPECT_EQ(SceneStacker::GetParentScene(), "Main");
}

TEST_F(StartUpTest, BlankStoredRoutesReadAsTheDefaultAndStayStored) {
    // No scene has run yet, so the repository needs a connection before it can save. The start-up
    // then finds the archive in the same file.
    Storages::Repositories::Databases::DatabaseClient::Init(
        std::make_shared<Platform::Sql::Connection>(DatabaseFile().string()));
    ArchiveRepository::SaveGameArchive({"mine", {"", " "}});
    StartUp();
    App& app = *App::Instance().Get();
    EXPECT_EQ(app.GameArchive(), GameArchive::Default());
    EXPECT_EQ(ArchiveRepository::LoadGameArchive(), (GameArchive{"mine", {"", " "}})) << "nothing is written";

    // A tab, a no-break space and an ideographic space: blank goes beyond the plain space.
    app.SetGameArchive({"mine", {"\t", "\u00A0\u3000"}});
    EXPECT_EQ(ArchiveRepository::LoadGameArchive(), (GameArchive{"mine", {"\t", "\u00A0\u3000"}}))
        << "the setter stores it";
    EXPECT_EQ(app.GameArchive(), GameArchive::Default());

    // The counterpart: a route with real names comes back unchanged from both App and the
    // database.
    GameArchive played{"official", {"main", "slide"}};
    app.SetGameArchive(played);
    EXPECT_EQ(app.GameArchive(), played);
    EXPECT_EQ(ArchiveRepository::LoadGameArchive(), played);
}

TEST_F(StartUpTest, TheWorkshopArchiveIsReadOnceAndStoredWhenSet) {
    StartUp();
    App& app = *App::Instance().Get();
    EXPECT_EQ(app.WorkshopArchive(), WorkshopArchive::Default());
    // Written past App, so only a second read could bring it to light.
    ArchiveRepository::SaveWorkshopArchive({"s", "c", "x"});
    EXPECT_EQ(app.WorkshopArchive(), WorkshopArchive::Default()) << "cached from the first read";

    WorkshopArchive edited{"my_story", "two", "sketch"};
    // Unlike the direct save, the setter has to change both the cached and the stored archive.
    app.SetWorkshopArchive(edited);
    EXPECT_EQ(app.WorkshopArchive(), edited);
    EXPECT_EQ(ArchiveRepository::LoadWorkshopArchive(), edited);
}

// The scenes the player opens first (plibs --scene) stand on their own; the game scene does not.
TEST_F(StartUpTest, EveryFirstSceneOpensOnItsOwnAndTheGameSceneCannot) {
    for (auto scene : Assets::Scenes::FirstScenes) {
        // Each scene gets a run of its own; otherwise it could lean on persistent objects left by
        // the scene before it. The scenes are registered again after every restart.
        Restart();
        Assets::Scenes::RegisterScenes();
        log.Clear();
        StartScene(std::string(scene));
        Frames(150);
        EXPECT_EQ(ErrorLines(), std::vector<std::string>{}) << scene;
    }
    // Without this restart the last scene of the loop could still serve as the game's parent.
    Restart();
    Assets::Scenes::RegisterScenes();
    StartScene("Game");
    Frames(30);
    EXPECT_FALSE(ErrorLines().empty()) << "with no parent scene the game has no story to play";
}

// Another copy of the game takes the database between the start and the menu: the menu goes on
// with the default archives, and the next scene reads the stored ones.
TEST_F(StartUpTest, AnArchiveThatCannotBeReadIsTheDefaultUntilALaterSceneReadsIt) {
    // The stored archives must differ from the defaults, or the checks could not tell a failed
    // read from a good one.
    const GameArchive stored{"official", {"main", "stored"}};
    const WorkshopArchive storedWorkshop{"s", "c", "x"};
    Storages::Repositories::Databases::DatabaseClient::Init(
        std::make_shared<Platform::Sql::Connection>(DatabaseFile().string()));
    ArchiveRepository::SaveGameArchive(stored);
    ArchiveRepository::SaveWorkshopArchive(storedWorkshop);
    StartScene("Splash");
    Platform::Sql::Connection other(DatabaseFile().string());
    // From here SQLite refuses other connections the lock they need, so the game's reads fail
    // until the ROLLBACK.
    other.Execute("BEGIN EXCLUSIVE");
    // Waits for the menu's controller and not for a number of log lines, which failed reads could
    // change.
    ASSERT_TRUE(FramesUntil([&] { return !Live<Scenes::Mains::MainCtlr>().empty(); }, 100));
    Frames(2);
    App& app = *App::Instance().Get();
    EXPECT_EQ(app.GameArchive(), GameArchive::Default());
    EXPECT_EQ(app.WorkshopArchive(), WorkshopArchive::Default());

    other.Execute("ROLLBACK");
    EXPECT_EQ(app.GameArchive(), GameArchive::Default()) << "the menu keeps what it got";
    SceneManager::Register("Game", [] {});
    // The change of scene is what makes App read again; the released lock alone changed nothing.
    StartScene("Game");
    EXPECT_EQ(app.GameArchive(), stored);
    EXPECT_EQ(app.WorkshopArchive(), storedWorkshop);
}
