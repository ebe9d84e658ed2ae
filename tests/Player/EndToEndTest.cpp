// The real game on the SDL backend (offscreen video, dummy audio), started the way a player
// starts it and driven by pushed SDL events; see Session.h.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Sql/Connection.h"
#include "Scripts/App.h"
#include "Scripts/Scenes/Mains/MainCtlr.h"
#include "Scripts/Scenes/Workshops/Models/Mold.h"
#include "Scripts/Scenes/Workshops/WorkshopCtlr.h"
#include "Storages/Repositories/ArchiveRepository.h"
#include "Storages/Repositories/Databases/Tables/ConfigTable.h"
#include "Storages/Repositories/Databases/Tables/PuzzleTable.h"
#include "Storages/Repositories/Databases/Tables/SolutionTable.h"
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

// A stored route of 100,001 chapters that no play could make, main and basics by turns: the game
// resumes as deep as teleports lead (main, then basics), at once, and stores the route so cut.
TEST(PlayerEndToEnd, ACraftedRouteIsEnteredOnlyAsFarAsTeleportsLead) {
    auto data = FreshDataHome();
    int first = EndToEnd::RunPlayer(data, [](Session& session) {
        OpenMainMenu(session);
        session.Do("store the crafted route", [] {
            std::vector<std::string> route;
            for (int i = 0; i < 100001; ++i) route.push_back(i % 2 ? "basics" : "main");
            App::Instance()->SetGameArchive({"official", route});
        });
        session.Close();
    });
    EXPECT_EQ(first, 0);

    int second = EndToEnd::RunPlayer(data, [](Session& session) {
        OpenMainMenu(session);
        ClickStart(session);
        session.Until("the game resumes in the first world", [] { return ShownChapter() == "basics"; }, 1);
        session.Until("the cut is logged", [&session] {
            return session.Logged("[GameCtlr.EnterRoute] The route story: official, chapterRoute: main, basics, main and "
                                  "99998 more ends before chapter main: no teleport of chapter basics leads into it.");
        }, 1);
        session.Until("the cut route is stored", [] {
            auto stored = Storages::Repositories::ArchiveRepository::LoadGameArchive();
            return stored && stored->chapterRoute == std::vector<std::string>{"main", "basics"};
        }, 1);
        session.Close();
    });
    EXPECT_EQ(second, 0);
}

// Another running copy of the game, as far as the database goes: a process that holds the
// database exclusively while the file "hold" lies in its folder and says so with the file "held".
class OtherCopy {
public:
    OtherCopy(const std::filesystem::path& database, std::filesystem::path folder)
        : mHold(folder / "hold"), mHeld(folder / "held"), mStop(folder / "stop") {
        std::filesystem::create_directories(folder);
        std::fflush(nullptr);
        mPid = ::fork();
        if (mPid != 0) return;
        auto until = [](auto holds) {
            while (!holds()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        };
        for (;;) {
            until([&] { return std::filesystem::exists(mHold) || std::filesystem::exists(mStop); });
            if (std::filesystem::exists(mStop)) break;
            Platform::Sql::Connection db(database.string());
            db.Execute("BEGIN EXCLUSIVE");
            std::ofstream{mHeld};
            until([&] { return !std::filesystem::exists(mHold); });
            db.Execute("ROLLBACK");
            std::filesystem::remove(mHeld);
        }
        ::_exit(0);
    }
    ~OtherCopy() {
        std::filesystem::remove(mHold);
        std::ofstream{mStop};
        int status = 0;
        ::waitpid(mPid, &status, 0);
    }

    void Hold() const { std::ofstream{mHold}; }
    void Release() const { std::filesystem::remove(mHold); }
    bool Holds() const { return std::filesystem::exists(mHeld); }

private:
    std::filesystem::path mHold, mHeld, mStop;
    pid_t mPid;
};

// Another copy holds the database when the game starts: the menu comes after the start's
// wait, and once the file is free the game resumes the stored route. Then the other copy takes
// it again while the player solves a chapter: no access waits, the solved chapter shows on its
// teleport, and everything is written as soon as the file is free.
TEST(PlayerEndToEnd, WhatIsPlayedWhileAnotherCopyHoldsTheDatabaseLandsOnceItIsFree) {
    using Storages::Repositories::Databases::Tables::ConfigTable;
    using Storages::Repositories::Databases::Tables::PuzzleTable;
    using Storages::Repositories::Databases::Tables::SolutionTable;
    auto data = FreshDataHome();
    auto database = data / "Tovik" / "Plibs" / "plibs.db";
    std::filesystem::create_directories(database.parent_path());
    {
        Platform::Sql::Connection db(database.string());
        db.CreateTable<ConfigTable>();
        db.CreateTable<PuzzleTable>();
        db.CreateTable<SolutionTable>();
        db.Upsert(ConfigTable{"game_archive_story", "official"});
        db.Upsert(ConfigTable{"game_archive_chapters", "main;basics"});
        db.Upsert(PuzzleTable{"official|main", ""});
        db.Upsert(PuzzleTable{"official|basics", "1"});
    }
    OtherCopy other(database, data / "other");
    other.Hold();
    while (!other.Holds()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::string log = "Database " + database.string();
    int status = EndToEnd::RunPlayer(data, [&](Session& session) {
        OpenMainMenu(session);
        session.Until("the database is in use", [&session, log] {
            return session.Logged("[Store.NoteInUse] " + log +
                                  " is in use by another copy of the game; progress is kept and saved as soon as it is free.");
        }, 1);
        session.Do("the other copy lets the database go", [&other] { other.Release(); });
        session.Until("the database is free", [&other] { return !other.Holds(); });
        ClickStart(session);
        session.Until("the stored route is resumed", [] { return ShownChapter() == "basics"; }, 1);

        session.Do("the other copy takes the database again", [&other] { other.Hold(); });
        session.Until("the database is held", [&other] { return other.Holds(); });
        auto pauses = std::make_shared<std::int64_t>();
        auto connection = [] { return App::Instance()->dbManager->Connection(); };
        session.Do("count the pauses so far", [pauses, connection] { *pauses = connection()->BusyPauses(); });
        Play(session, "sa");
        session.Until("the first chapter is entered", [] { return ShownChapter() == "first_steps"; });
        Play(session, "ddsss");
        session.Until("the solved chapter leads back to its world", [] { return ShownChapter() == "basics"; });
        session.Until("its teleport shows it solved", [] {
            for (const auto& prop : *Session::Find<Scenes::Games::Collections::PlateView>()->Data()->Props()) {
                auto teleport = std::dynamic_pointer_cast<Cores::Models::ITeleport>(prop);
                if (teleport && teleport->Chapter() == "first_steps") return teleport->Completed();
            }
            return false;
        }, 1);
        session.Until("the board is uncovered", Uncovered);
        session.Until("a screenshot of the world while the database is held",
                      [&session] { return session.Screenshot("HeldWorld-540x960.png"); }, 1);
        session.Until("no access waited longer than a millisecond in all", [pauses, connection] {
            return connection()->BusyPauses() - *pauses <= 10;
        }, 1);
        session.Do("the other copy lets the database go", [&other] { other.Release(); });
        session.Until("what was kept is written", [&session, log] {
            return session.Logged("[Store.WritePending] " + log + " is free again; the progress kept meanwhile is saved.");
        });
        session.Close();
    });
    EXPECT_EQ(status, 0);

    Platform::Sql::Connection db(database.string());
    EXPECT_EQ(db.FindByKey<ConfigTable>("game_archive_chapters")->Value, "main;basics");
    auto solved = db.FindByKey<SolutionTable>("official|first_steps");
    ASSERT_TRUE(solved);
    EXPECT_EQ(solved->Completed, 1);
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
