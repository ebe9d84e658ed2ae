// The application's start-up on the headless engine: Splash, the app states, the main menu.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Files/DataFolder.h"
#include "Platform/Sql/Connection.h"
#include "Scripts/App.h"
#include "Scripts/Scenes/Splashes/SplashCtlr.h"
#include "Storages/Repositories/ArchiveRepository.h"
#include "Storages/Repositories/Databases/DatabaseConnection.h"
#include "TovikCores/Tools/SceneStacker.h"
#include "tests/Support/EngineFixture.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempFolder.h"

using Platform::GameObject;
using Platform::SceneManager;
using Storages::Repositories::ArchiveRepository;
using Storages::Repositories::Models::GameArchive;
using Storages::Repositories::Models::WorkshopArchive;
using TovikCores::Tools::SceneStacker;

namespace {

class StartUpTest : public TestSupport::EngineFixture {
protected:
    StartUpTest() {
        Platform::Files::SetDataFolder(mFolder.Path());
        SceneManager::Register("Splash", [this] {
            AddApp();
            GameObject::Create("SplashCtlr")->AddComponent<Scenes::Splashes::SplashCtlr>();
        });
        SceneManager::Register("Main", [this] { AddApp(); });
        SceneManager::Register("Game", [] {});
    }

    void AddApp() {
        auto object = GameObject::Create("App");
        auto app = object->AddComponent<App>();
        app->dbManager = object->AddComponent<Frameworks::DbManager>();
        apps.push_back(app);
    }

    // Runs the start-up until WorldState has written its last line.
    void StartUp() {
        StartScene("Splash");
        ASSERT_TRUE(FramesUntil([&] { return log.Lines().size() >= 6; }, 50));
    }

    std::filesystem::path DatabaseFile() const {
        return mFolder.Path() / Storages::Repositories::Databases::DatabaseConnection::FileName;
    }

    int ConfigRows() {
        Platform::Sql::Connection db(DatabaseFile().string());
        SQLite::Statement count(db.Database(), "SELECT COUNT(*) FROM ConfigTable");
        count.executeStep();
        return count.getColumn(0).getInt();
    }

    TestSupport::TempFolder mFolder;
    TestSupport::LogCapture log;
    std::vector<std::shared_ptr<App>> apps;
};

}  // namespace

TEST_F(StartUpTest, SplashRunsTheAppStatesIntoMainWithTheDatabaseReady) {
    SceneManager::LoadScene("Splash");
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"[CertificationState.Enter] start", "[CertificationState.Enter] end"}))
        << "the certification state ran while Splash was created";
    EXPECT_EQ(Platform::Application::targetFrameRate(), 120);

    ASSERT_TRUE(FramesUntil([&] { return log.Lines().size() >= 6; }, 50));
    Frames(3);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  "[CertificationState.Enter] start", "[CertificationState.Enter] end",
                                  "[CertificationState.Exit] start", "[CertificationState.Exit] end",
                                  "[WorldState.Enter] start", "[WorldState.Enter] end"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");

    // The stack holds "Main" alone: nothing to step back to, and "Main" is below the next scene.
    EXPECT_FALSE(SceneStacker::CanBackScene());
    auto game = SceneStacker::LoadSceneAsync("Game");
    EXPECT_EQ(SceneStacker::GetParentScene(), "Main");
    Frames(2);

    Platform::Sql::Connection db(DatabaseFile().string());
    for (const char* table : {"ConfigTable", "PuzzleTable", "SolutionTable"}) EXPECT_TRUE(db.TableExists(table)) << table;
    EXPECT_EQ(App::Instance()->GameArchive(), GameArchive::Default());
    EXPECT_EQ(App::Instance()->WorkshopArchive(), WorkshopArchive::Default());
    EXPECT_EQ(ConfigRows(), 0) << "defaults are not written";
}

TEST_F(StartUpTest, ASecondAppInAReloadedSceneRemovesItself) {
    StartUp();
    auto first = apps.at(0);
    ASSERT_EQ(App::Instance().Get(), first);
    EXPECT_FALSE(apps.at(1)->IsAlive()) << "Main's own App gave way at once";

    Platform::Application::SetTargetFrameRate(30);
    StartScene("Main");
    ASSERT_EQ(apps.size(), 3u);
    EXPECT_FALSE(apps.at(2)->IsAlive());
    EXPECT_EQ(App::Instance().Get(), first);
    EXPECT_TRUE(first->IsAlive());
    EXPECT_EQ(Platform::Application::targetFrameRate(), 30) << "the frame rate is not set again";
    EXPECT_FALSE(SceneStacker::CanBackScene()) << "the scene stack is not seeded again";
}

TEST_F(StartUpTest, AnotherFirstSceneBecomesTheBottomOfTheSceneStack) {
    StartScene("Main");
    ASSERT_TRUE(App::Instance());
    auto game = SceneStacker::LoadSceneAsync("Game");
    EXPECT_EQ(SceneStacker::GetParentScene(), "Main");
}

TEST_F(StartUpTest, BlankRoutesReadAsTheDefault) {
    StartUp();
    ArchiveRepository::SaveGameArchive({"mine", {"", " "}});
    App& app = *App::Instance().Get();
    EXPECT_EQ(app.GameArchive(), GameArchive::Default()) << "the menu read nothing before, so this reads the row";
    EXPECT_EQ(ArchiveRepository::LoadGameArchive(), (GameArchive{"mine", {"", " "}})) << "the stored row stays";

    app.SetGameArchive({"mine", {"\t"}});
    EXPECT_EQ(ArchiveRepository::LoadGameArchive(), (GameArchive{"mine", {"\t"}})) << "the setter stores it";
    EXPECT_EQ(app.GameArchive(), GameArchive::Default());

    GameArchive played{"official", {"main", "slide"}};
    app.SetGameArchive(played);
    EXPECT_EQ(app.GameArchive(), played);
    EXPECT_EQ(ArchiveRepository::LoadGameArchive(), played);
}

TEST_F(StartUpTest, TheWorkshopArchiveIsReadOnceAndStoredWhenSet) {
    StartUp();
    App& app = *App::Instance().Get();
    EXPECT_EQ(app.WorkshopArchive(), WorkshopArchive::Default());
    ArchiveRepository::SaveWorkshopArchive({"s", "c", "x"});
    EXPECT_EQ(app.WorkshopArchive(), WorkshopArchive::Default()) << "cached from the first read";

    WorkshopArchive edited{"my_story", "two", "sketch"};
    app.SetWorkshopArchive(edited);
    EXPECT_EQ(app.WorkshopArchive(), edited);
    EXPECT_EQ(ArchiveRepository::LoadWorkshopArchive(), edited);
    EXPECT_EQ(ConfigRows(), 3);
}
