// The scene "Game" on the headless engine: its controller through injected keys and its
// on-screen buttons, on a small story of level files in the test's data folder.

#include "Scripts/Scenes/Games/GameCtlr.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Sql/Connection.h"
#include "Scripts/App.h"
#include "Storages/Models/Chapter.h"
#include "Storages/Repositories/ArchiveRepository.h"
#include "Storages/Repositories/Models/Story.h"
#include "Storages/Repositories/PuzzleRepository.h"
#include "Storages/Repositories/SolutionRepository.h"
#include "Storages/Repositories/Databases/Tables/SolutionTable.h"
#include "Storages/Repositories/StoryRepository.h"
#include "TovikCores/Tools/SceneStacker.h"
#include "TovikTransitions/SceneChanger.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/SceneWalk.h"
#include "Platform/Render/Screenshot.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"
#include "tests/Scripts/GameScenesFixture.h"
#include "tests/Support/Artefacts.h"
#include "tests/Support/ScreenRects.h"

namespace {

using Platform::InputEvent;
using Scenes::Games::GameCtlr;
using Storages::Repositories::SolutionRepository;
using Storages::Repositories::Models::GameArchive;
using TovikCores::Tools::SceneStacker;

// hub: an awake Plib between teleports to "a" (left) and "b" (right, two cells on).
// a, b: one swipe right pairs the Plib with its land. nest: a hub inside hub2 with a teleport to "a".
// slide: a Plib that slides four cells right on slip floor (a long animation). loop: a teleport
// into itself. gate: teleports into chapters that cannot be built: missing, malformed, a fifo.
const std::vector<std::pair<std::string, std::string>> Chapters = {
    {"hub", ".........\n.T.A.0.T.\n.........\n\nT a\nT b\n"},
    {"hub2", ".......\n.A.0.T.\n.......\n\nT nest\n"},
    {"nest", ".........\n.A.0.0.T.\n.........\n\nT a\n"},
    {"a", ".....\n.A.a.\n.....\n"},
    {"b", ".....\n.A.a.\n.....\n"},
    {"slide", "...........\n.A.+.+.+.0.\n...........\n"},
    {"bad", ".....\n.A.?.\n.....\n"},
    {"loop", ".......\n.A.0.T.\n.......\n\nT loop\n"},
    {"gate", ".........\n.T.A.T.T.\n.........\n\nT missing\nT bad\nT pipe\n"},
};

class GameCtlrTest : public TestSupport::GameScenesFixture {
protected:
    GameCtlrTest() {
        // The editor's scene is only a parent here.
        Platform::SceneManager::Register("Workshop", [] {});
        auto folder = mFolder.Path() / "Stories" / "t";
        std::filesystem::create_directories(folder);
        for (const auto& [name, sketch] : Chapters) std::ofstream(folder / (name + ".txt")) << sketch;
    }

    // Opens "Game" over "Main" with the route stored, as the main menu's start button does.
    void OpenGame(const std::vector<std::string>& route, const std::string& story = "t") {
        StartScene("Main");
        Storages::Repositories::ArchiveRepository::SaveGameArchive({story, route});
        App::Instance()->SetGameArchive({story, route});
        App::Instance()->PassStory = Storages::Repositories::StoryRepository::LoadStory(story);
        Platform::Forget(TovikTransitions::SceneChanger::LoadScene("Game"));
        ASSERT_TRUE(FramesUntil([&] { return Ctlr() && Ctlr()->Idle() && Uncovered(); }, 400));
        startLog = log.Messages();
        log.Clear();
    }
    std::vector<std::string> startLog;  // the lines logged while the game opened

    static std::shared_ptr<GameCtlr> Ctlr() {
        auto ctlrs = Live<GameCtlr>();
        return ctlrs.empty() ? nullptr : ctlrs.back();
    }
    static std::string Shown() { return Ctlr()->plateView->Data() ? Ctlr()->plateView->Data()->Chapter() : ""; }

    void Key(const char* key) {
        backend.Inject({InputEvent::EType::KeyDown, key, false, {}, -1});
        backend.Inject({InputEvent::EType::KeyUp, key, false, {}, -1});
    }
    // Runs the frame that takes the injected events, then frames until the controller is idle again.
    void Settle() {
        Frames(1);
        ASSERT_TRUE(FramesUntil([&] { return Ctlr() && Ctlr()->Idle(); }, 400));
    }

    // The frames (counted from now) in which a swipe ran, up to limit frames.
    std::vector<int> SwipeFrames(int limit) {
        std::vector<int> frames;
        for (int frame = 1; frame <= limit; ++frame) {
            log.Clear();
            Frames(1);
            for (const auto& message : log.Messages())
                if (message.find("Swipe direction:") != std::string::npos) frames.push_back(frame);
        }
        return frames;
    }

    // A mouse click on the centre of the live button of that name, in the frame that follows.
    void ClickButton(const std::string& name) {
        std::shared_ptr<Platform::Ui::RectTransform> rect;
        Platform::Render::WalkActiveComponents([&](Platform::Component& component) {
            if (dynamic_cast<Platform::Ui::Button*>(&component) && component.gameObject().name() == name)
                rect = component.gameObject().GetComponent<Platform::Ui::RectTransform>();
        });
        ASSERT_NE(rect, nullptr) << name;
        Float2 at = (rect->screenRect().min + rect->screenRect().max) / 2;
        backend.Inject({InputEvent::EType::PointerDown, {}, false, at, -1});
        backend.Inject({InputEvent::EType::PointerUp, {}, false, at, -1});
    }
    static bool MenuOpen() { return Ctlr()->menuDialog->IsOpen(); }

    static std::vector<std::string> Route() { return App::Instance()->GameArchive().chapterRoute; }
    bool Logged(const std::string& text) const {
        auto messages = log.Messages();
        return std::any_of(messages.begin(), messages.end(),
                           [&](const std::string& m) { return m.find(text) != std::string::npos; });
    }
    int Count(const std::string& line) const {
        auto messages = log.Messages();
        return int(std::count(messages.begin(), messages.end(), line));
    }
};

}  // namespace

TEST_F(GameCtlrTest, TwoSwipesInOneFrameRunOneOnTheNextFrame) {
    OpenGame({"hub"});
    Key("d");
    Key("a");
    EXPECT_EQ(SwipeFrames(3), (std::vector<int>{2})) << "the second was dropped; the first ran a frame after it came";
    EXPECT_EQ(Ctlr()->plateView->Data()->Plibs()->Get(2, 0) != nullptr, true) << "it was the right swipe";
}

TEST_F(GameCtlrTest, ASwipeDuringASlideWaitsForItAndAThirdIsDropped) {
    OpenGame({"slide"});
    Key("d");
    Frames(2);  // the slide runs and animates
    Key("a");   // accepted: waits for the animation
    Frames(1);
    Key("d");   // dropped: one command is pending
    auto frames = SwipeFrames(200);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_GT(frames[0], 10) << "the four-cell fling takes twenty physics steps";
    EXPECT_EQ(Ctlr()->plateView->Data()->Plibs()->Get(0, 0) != nullptr, true) << "the left swipe ran last";
}

TEST_F(GameCtlrTest, UndoWaitsForTheSwipeButASwipeDoesNotWaitForTheUndo) {
    OpenGame({"slide"});
    Key("d");
    Frames(2);
    Key("z");
    int undoneAt = 0;
    for (int frame = 1; frame <= 200 && !undoneAt; ++frame) {
        Frames(1);
        if (Ctlr()->plateView->Data()->Plibs()->Get(0, 0)) undoneAt = frame;
    }
    EXPECT_GT(undoneAt, 10) << "the undo waited for the slide's animation";
    Key("d");
    EXPECT_EQ(SwipeFrames(2), (std::vector<int>{2})) << "no controller posture follows an undo";
}

TEST_F(GameCtlrTest, EnteringAndPoppingKeepTheStoredRouteAndReturnQuitsOnlyOnTheRoot) {
    OpenGame({"hub"});
    Key("d");
    Settle();
    Key("d");
    Settle();
    EXPECT_EQ(Shown(), "b");
    EXPECT_EQ(Route(), (std::vector<std::string>{"hub", "b"}));
    EXPECT_EQ(Storages::Repositories::ArchiveRepository::LoadGameArchive()->chapterRoute,
              (std::vector<std::string>{"hub", "b"}))
        << "stored at once";

    Key("escape");
    Settle();
    EXPECT_EQ(Count("[GameInput.OnReturn] Return"), 1);
    EXPECT_EQ(Shown(), "hub") << "Return on a nested board pops it";
    EXPECT_EQ(Route(), (std::vector<std::string>{"hub"}));

    Key("escape");
    ASSERT_TRUE(FramesUntil([] { return Platform::SceneManager::ActiveSceneName() == "Main"; }, 200));
    EXPECT_EQ(SceneStacker::GetParentScene(), std::nullopt);
    EXPECT_EQ(Storages::Repositories::ArchiveRepository::LoadGameArchive()->chapterRoute,
              (std::vector<std::string>{"hub"}))
        << "quitting stores nothing";
}

TEST_F(GameCtlrTest, CompletingANestedBoardMarksItAndStopsAtAnUnsolvedParent) {
    OpenGame({"hub"});
    Key("d");
    Settle();
    Key("d");
    Settle();
    Key("d");  // completes "b"
    Settle();
    EXPECT_EQ(Count("[GameObserver.OnSwipe] operate.CompletedOperate"), 1);
    EXPECT_TRUE(SolutionRepository::GetSolution("t", "b").Completed);
    EXPECT_FALSE(SolutionRepository::GetSolution("t", "hub").Completed) << "its teleport to a is unsolved";
    EXPECT_EQ(Shown(), "hub");
    EXPECT_EQ(Route(), (std::vector<std::string>{"hub"}));

    for (int step = 0; step < 3; ++step) {  // from the teleport to "b" onto the one to "a"
        Key("a");
        Settle();
    }
    EXPECT_EQ(Shown(), "a");
    Key("d");
    Settle();
    EXPECT_TRUE(SolutionRepository::GetSolution("t", "a").Completed);
    EXPECT_TRUE(SolutionRepository::GetSolution("t", "hub").Completed) << "now every teleport leads to a solved chapter";
}

// On the nested board "b", where d completes the board and Escape pops it: while the menu dialog
// is open, neither keys, nor a held key's repeats, nor a drag over the dim give a command; once
// it is closed, the keys act again.
TEST_F(GameCtlrTest, WhileTheMenuDialogIsOpenKeysAndDragsGiveNoCommand) {
    OpenGame({"hub", "b"});
    ClickButton("MenuBtn");
    Frames(1);
    ASSERT_TRUE(MenuOpen());
    for (const char* key : {"d", "escape", "b", "backspace", "z", "x", "r"}) {
        Key(key);
        Frames(2);
    }
    backend.Inject({InputEvent::EType::KeyDown, "rightarrow", false, {}, -1});
    Frames(60);  // a second of repeats
    backend.Inject({InputEvent::EType::KeyUp, "rightarrow", false, {}, -1});
    Frames(1);
    EXPECT_TRUE(Logged("[GameInput.FixedUpdate] Repeat swipe")) << "the held key repeats, to no effect";
    EXPECT_TRUE(MenuOpen()) << "no key closes it";
    // across the screen below the dialog's panel
    backend.Inject({InputEvent::EType::PointerDown, {}, false, {100, 500}, -1});
    for (float x : {200.f, 500.f, 900.f}) {
        backend.Inject({InputEvent::EType::PointerMove, {}, false, {x, 500}, -1});
        Frames(1);
    }
    EXPECT_TRUE(MenuOpen()) << "until the press ends";
    backend.Inject({InputEvent::EType::PointerUp, {}, false, {900, 500}, -1});
    Settle();
    EXPECT_FALSE(MenuOpen()) << "the press ended on the dim, which closes it";
    EXPECT_FALSE(Logged("Swipe direction:"));
    EXPECT_EQ(Shown(), "b");
    EXPECT_NE(Ctlr()->plateView->Data()->GetPlib(0, 0), nullptr) << "the Plib has not moved";
    EXPECT_EQ(Route(), (std::vector<std::string>{"hub", "b"}));

    Key("escape");
    Settle();
    EXPECT_EQ(Shown(), "hub") << "closed, the keys act again";
}

// The dialog belongs to the board it was opened over: a command that was waiting when it opened
// does not run, its own buttons close it first, and a board left meanwhile takes it along.
TEST_F(GameCtlrTest, TheMenuDialogIsNeverLeftOpenOverAnotherBoard) {
    OpenGame({"hub", "b"});
    Key("d");
    ClickButton("MenuBtn");  // in the frame the swipe is taken, before it runs
    Frames(5);
    ASSERT_TRUE(MenuOpen());
    EXPECT_FALSE(Logged("Swipe direction:")) << "the waiting swipe was dropped";
    ClickButton("PopBtn");
    Settle();
    EXPECT_FALSE(MenuOpen());
    EXPECT_EQ(Shown(), "hub") << "Leave board closes the dialog, then leaves";

    for (int step = 0; step < 2; ++step) {  // onto the teleport to "b"
        Key("d");
        Settle();
    }
    ASSERT_EQ(Shown(), "b");
    Key("d");  // completes "b", which is left after its slide and a hold
    Frames(3);
    ClickButton("MenuBtn");
    Frames(1);
    ASSERT_TRUE(MenuOpen());
    ASSERT_TRUE(FramesUntil([] { return Shown() == "hub" && Ctlr()->Idle(); }, 400));
    EXPECT_FALSE(MenuOpen()) << "the board it was opened over has gone";

    ClickButton("MenuBtn");
    Frames(1);
    ClickButton("PopBtn");
    Settle();
    EXPECT_FALSE(MenuOpen()) << "on the root board it only closes";
    EXPECT_EQ(Platform::SceneManager::ActiveSceneName(), "Game");
    ClickButton("MenuBtn");
    Frames(1);
    ClickButton("ReturnBtn");
    ASSERT_TRUE(FramesUntil([] { return Platform::SceneManager::ActiveSceneName() == "Main"; }, 200));
}

// Another copy of the game takes the database while a hub is played. No command waits for it:
// what the player does is kept, shown (a solved chapter's teleport, the hub solved once its last
// teleport is) and written with one warning as soon as the other copy lets the file go.
TEST_F(GameCtlrTest, WhileAnotherCopyHoldsTheDatabaseNothingWaitsAndEverythingLandsOnceFree) {
    OpenGame({"hub"});
    Platform::Sql::Connection other(DatabaseFile().string());
    other.Execute("BEGIN EXCLUSIVE");
    auto& connection = *App::Instance()->dbManager->Connection();
    Key("d");
    Settle();
    Key("d");  // enters "b"
    Settle();
    std::int64_t pauses = connection.BusyPauses();  // the first access waited its millisecond
    Key("d");  // completes "b"
    Settle();
    ASSERT_EQ(Shown(), "hub");
    int solvedTeleports = 0;
    for (const auto& prop : *Ctlr()->plateView->Data()->Props()) {
        if (auto teleport = std::dynamic_pointer_cast<Cores::Models::ITeleport>(prop))
            solvedTeleports += teleport->Completed() && teleport->Chapter() == "b";
    }
    EXPECT_EQ(solvedTeleports, 1) << "the hub shows b solved";
    for (int step = 0; step < 3; ++step) {
        Key("a");
        Settle();
    }
    Key("d");  // completes "a"
    Settle();
    EXPECT_TRUE(SolutionRepository::GetSolution("t", "hub").Completed);
    EXPECT_EQ(connection.BusyPauses(), pauses) << "no later access waited";
    EXPECT_EQ(Count("[Store.NoteInUse] Database " + DatabaseFile().string() +
                    " is in use by another copy of the game; progress is kept and saved as soon as it is free."),
              1);

    other.Execute("ROLLBACK");
    Frames(1);
    EXPECT_TRUE(Logged("is free again"));
    auto solved = other.Query<Storages::Repositories::Databases::Tables::SolutionTable>(
        "SELECT * FROM SolutionTable ORDER BY StoryChapter");
    ASSERT_EQ(solved.size(), 3u);
    EXPECT_EQ(solved[0].StoryChapter, "t|a");
    EXPECT_EQ(solved[1].StoryChapter, "t|b");
    EXPECT_EQ(solved[2].StoryChapter, "t|hub");
    EXPECT_EQ(Storages::Repositories::ArchiveRepository::LoadGameArchive()->chapterRoute, (std::vector<std::string>{"hub"}));
}

TEST_F(GameCtlrTest, CompletingTheRootBoardHoldsItThenStepsBack) {
    OpenGame({"a"});
    Key("d");
    ASSERT_TRUE(FramesUntil([&] { return Logged("PlateView Completed End"); }, 200));
    EXPECT_EQ(Platform::SceneManager::ActiveSceneName(), "Game") << "the hold comes before the unload";
    ASSERT_TRUE(FramesUntil([] { return Platform::SceneManager::ActiveSceneName() == "Main"; }, 200));
    EXPECT_TRUE(SolutionRepository::GetSolution("t", "a").Completed);
    EXPECT_EQ(Storages::Repositories::ArchiveRepository::LoadGameArchive()->chapterRoute,
              (std::vector<std::string>{"a"}))
        << "an emptied route is not stored";
}

TEST_F(GameCtlrTest, AResumedRouteEntersItsLastChapterWithAnExit) {
    OpenGame({"hub2", "nest"});
    EXPECT_EQ(Shown(), "nest");
    auto props = Ctlr()->plateView->Data()->Props();
    EXPECT_TRUE(std::dynamic_pointer_cast<Cores::Models::IExit>(props->Get(0, 0))) << "on its first Plib's cell";
    Key("escape");
    Settle();
    EXPECT_EQ(Shown(), "hub2");
    EXPECT_FALSE(std::dynamic_pointer_cast<Cores::Models::IExit>(Ctlr()->plateView->Data()->Props()->Get(0, 0)))
        << "the root has no exit";
}

TEST_F(GameCtlrTest, ARouteIsCutBeforeAChapterThatCannotBeBuilt) {
    const auto folder = mFolder.Path() / "Stories" / "t";
    ASSERT_EQ(::mkfifo((folder / "pipe.txt").c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> route;
        GameArchive played;
        std::string reason;  // the end of the warning
    };
    const Case cases[] = {
        {{"gate", "missing", "a"}, {"t", {"gate"}}, "ends before chapter missing: the story has no such chapter."},
        {{"gate", "bad"}, {"t", {"gate"}}, "ends before chapter bad: fail char(?) at (3,1)."},
        {{"gate", "pipe"}, {"t", {"gate"}},
         "ends before chapter pipe: open " + (folder / "pipe.txt").string() + " (not a regular file): Invalid argument."},
        {{"../etc"}, GameArchive::Default(), "ends before chapter ../etc: the story has no such chapter."},
        {{"bad"}, GameArchive::Default(), "ends before chapter bad: fail char(?) at (3,1)."},
    };
    for (const Case& c : cases) {
        OpenGame(c.route);
        EXPECT_EQ(Route(), c.played.chapterRoute);
        EXPECT_EQ(App::Instance()->GameArchive(), c.played);
        EXPECT_EQ(*Storages::Repositories::ArchiveRepository::LoadGameArchive(), c.played) << "stored";
        EXPECT_EQ(Shown(), c.played.chapterRoute.back());
        EXPECT_TRUE(std::any_of(startLog.begin(), startLog.end(), [&](const std::string& line) { return line.ends_with(c.reason); }))
            << c.reason;
        EXPECT_TRUE(std::filesystem::exists(folder / "bad.txt")) << "nothing is deleted";
        Restart();
        Assets::Scenes::RegisterScenes();
        Platform::SceneManager::Register("Workshop", [] {});
    }
}

// A stored route is entered only as far as play could have brought the player: each chapter a
// teleport of the one before leads into, at most MaxRouteDepth deep. Only those boards are built.
TEST_F(GameCtlrTest, ARouteIsCutBeforeAChapterNoTeleportLeadsIntoAndAtItsDepthBound) {
    const std::vector<std::string> huge(100001, "loop");
    const std::vector<std::string> deepest(GameCtlr::MaxRouteDepth, "loop");
    struct Case {
        std::string story;
        std::vector<std::string> route;
        std::vector<std::string> played;
        std::string warning;  // empty: none
    };
    const Case cases[] = {
        {"t", {"hub2", "nest", "a"}, {"hub2", "nest", "a"}, ""},
        {"t", {"hub", "nest"}, {"hub"},
         "The route story: t, chapterRoute: hub, nest ends before chapter nest: no teleport of chapter hub leads into it."},
        {"t", {"hub", "b", "hub"}, {"hub", "b"},
         "The route story: t, chapterRoute: hub, b, hub ends before chapter hub: no teleport of chapter b leads into it."},
        {"official", {"main", "basics", "main", "basics"}, {"main", "basics"},
         "The route story: official, chapterRoute: main, basics, main and 1 more ends before chapter main: no "
         "teleport of chapter basics leads into it."},
        {"t", deepest, deepest, ""},
        {"t", huge, deepest, ""},
    };
    for (const Case& c : cases) {
        OpenGame(c.route, c.story);
        EXPECT_EQ(Route(), c.played) << c.route.size();
        EXPECT_EQ(Storages::Repositories::ArchiveRepository::LoadGameArchive()->chapterRoute, c.played) << "stored";
        EXPECT_EQ(Shown(), c.played.back());
        std::vector<std::string> warnings, built;
        for (const auto& line : startLog) {
            if (line.starts_with("[GameCtlr.EnterRoute] The route ")) warnings.push_back(line);
            if (line.starts_with("[GameCtlr.Chapter2Plate] plate sketch:")) built.push_back(line);
        }
        EXPECT_EQ(built.size(), c.played.size()) << "only the boards entered are built";
        if (c.route.size() == huge.size()) {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_TRUE(warnings[0].ends_with(" and 99936 more ends before chapter loop: a route holds at most 64 chapters."))
                << warnings[0].substr(warnings[0].size() - 200);
        } else {
            EXPECT_EQ(warnings, c.warning.empty() ? std::vector<std::string>{}
                                                  : std::vector<std::string>{"[GameCtlr.EnterRoute] " + c.warning});
        }
        Restart();
        Assets::Scenes::RegisterScenes();
        Platform::SceneManager::Register("Workshop", [] {});
    }
}

TEST_F(GameCtlrTest, AButtonPressedBeforeTheFirstBoardIsShownActsOnceItIs) {
    StartScene("Main");
    App::Instance()->SetGameArchive({"t", {"hub"}});
    App::Instance()->PassStory = Storages::Repositories::StoryRepository::LoadStory("t");
    Platform::Forget(TovikTransitions::SceneChanger::LoadScene("Game"));
    ASSERT_TRUE(FramesUntil([&] { return Ctlr() != nullptr; }, 100));
    Frames(1);
    ASSERT_FALSE(Ctlr()->Idle()) << "the first board is still loading";
    Ctlr()->menuView->OnEscClick();
    ASSERT_TRUE(FramesUntil([] { return Platform::SceneManager::ActiveSceneName() == "Main"; }, 400));
    for (const auto& line : log.Lines()) EXPECT_NE(line.type, Platform::LogType::Exception) << line.message;
}

TEST_F(GameCtlrTest, ASecondQuitWhileTheScreenIsCoveredStepsBackOnce) {
    StartScene("Main");
    App::Instance()->SetWorkshopArchive({"w", "a", ".....\n.A.a.\n.....\n"});
    Platform::Forget(TovikTransitions::SceneChanger::LoadScene("Workshop"));
    Frames(60);
    auto story = std::make_shared<Storages::Repositories::Models::Story>("w");
    story->AddChapter(std::make_shared<Storages::Models::Chapter>("a", ".....\n.A.a.\n.....\n"));
    App::Instance()->PassStory = story;
    Platform::Forget(TovikTransitions::SceneChanger::LoadScene("Game"));
    ASSERT_TRUE(FramesUntil([&] { return Ctlr() && Ctlr()->Idle() && Uncovered(); }, 400));
    EXPECT_EQ(SceneStacker::GetParentScene(), "Workshop");

    Key("escape");
    Frames(3);
    Key("escape");
    ASSERT_TRUE(FramesUntil([] { return Platform::SceneManager::ActiveSceneName() == "Workshop" && Uncovered(); }, 400));
    Frames(120);
    EXPECT_EQ(Platform::SceneManager::ActiveSceneName(), "Workshop") << "the second quit did nothing";
    EXPECT_EQ(SceneStacker::GetParentScene(), "Main");
}

TEST_F(GameCtlrTest, UnderTheWorkshopNothingOfTheMainGameIsStored) {
    StartScene("Main");
    App::Instance()->SetGameArchive({"t", {"hub"}});
    Platform::Forget(TovikTransitions::SceneChanger::LoadScene("Workshop"));
    Frames(60);
    auto story = std::make_shared<Storages::Repositories::Models::Story>("w");
    story->AddChapter(std::make_shared<Storages::Models::Chapter>("my", ".........\n.T.A.0.T.\n.........\n\nT a\nT b\n"));
    App::Instance()->SetWorkshopArchive({"w", "my", ".........\n.T.A.0.T.\n.........\n\nT a\nT b\n"});
    App::Instance()->PassStory = story;
    Platform::Forget(TovikTransitions::SceneChanger::LoadScene("Game"));
    ASSERT_TRUE(FramesUntil([&] { return Ctlr() && Ctlr()->Idle() && Uncovered(); }, 400));
    EXPECT_EQ(Ctlr()->titleT->text, "") << "no puzzle record under the workshop";
    EXPECT_FALSE(Storages::Repositories::PuzzleRepository::GetPuzzle("w", "my"));
    Key("d");
    Settle();
    Key("d");  // onto a teleport whose chapter the one-chapter story lacks
    Settle();
    EXPECT_EQ(Shown(), "my");
    EXPECT_EQ(App::Instance()->GameArchive(), (GameArchive{"t", {"hub"}})) << "the main game's route is untouched";
}

TEST_F(GameCtlrTest, TheBoardStaysClearOfTheBarsOnEveryScreenShape) {
    OpenGame({"main", "masters", "warehouse"}, "official");
    for (Int2 screen : {Int2{540, 960}, Int2{1080, 1920}, Int2{1280, 720}, Int2{720, 720}}) {
        backend.SetScreenSize(screen);
        Frames(40);  // the camera refits to the new shape
        auto shot = backend.Screenshot();
        ASSERT_TRUE(shot);
        Platform::Render::SavePng(*shot, TestSupport::ArtefactPath("Game-" + std::to_string(screen.x) + "x" +
                                                                    std::to_string(screen.y) + ".png"));
        // The board's background, in screen pixels, against the bar and the title.
        auto& background = Ctlr()->plateView->sr->gameObject();
        Float2 half = Ctlr()->plateView->sr->size * 0.5f;
        auto* camera = Platform::Render::Camera::main();
        Platform::Ui::ScreenRect board{camera->WorldToScreenPoint(background.position() - Float3(half, 0)).xy(),
                                       camera->WorldToScreenPoint(background.position() + Float3(half, 0)).xy()};
        auto overlap = [&](const Platform::Component& element) {
            auto rect = element.gameObject().GetComponent<Platform::Ui::RectTransform>();
            if (!rect) return true;
            return TestSupport::Overlap(rect->screenRect(), board);
        };
        EXPECT_FALSE(overlap(*Ctlr()->menuView.Get())) << screen << ": the board reaches into the menu bar";
        EXPECT_FALSE(overlap(*Ctlr()->titleT.Get())) << screen << ": the board reaches into the title";
    }
}
