/*
 * Plays small plates through a game and checks the notices it sends while plates are entered,
 * completed, left and undone. The fixture gives the game two callbacks, one that builds a plate
 * for a chapter name and one that is told of a plate being bound again. The second callback and
 * the observer write into the same list, so a single comparison covers the order between them.
 * Most tests enter a root plate, clear the list, and swipe onto a teleport to stack a nested plate
 * on top. Separate checks cover where an exit is placed.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Cores/Models/Game.h"
#include "Cores/Tools/PlateEx.h"
#include "TovikCores/Tools/Errors.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PlateSketch.h"

using namespace Cores::Models;
using namespace TestSupport;
using Events = std::vector<std::string>;

namespace {

// Each notice becomes one string, so tests compare order and content together. Only enter and load
// carry the chapter name.
class GameLog : public Cores::Observers::IObserver<GameUpdater>, public GameUpdater {
public:
    GameUpdater* Updater() override { return this; }
    void OnEnterPlate(IPlate* plate) override { events.push_back("enter " + plate->Chapter()); }
    void OnExitPlate() override { events.push_back("exit"); }
    void OnLoadPlate(IPlate* plate) override { events.push_back("load " + plate->Chapter()); }
    void OnUnloadPlate() override { events.push_back("unload"); }
    void OnNoPlateToPeekWhenExitPlate() override { events.push_back("no plate"); }
    void OnChange(IGame*, IGame*) override { events.push_back("change"); }
    void OnSwipe(const std::shared_ptr<GameSwipeOperate>&) override { events.push_back("swipe"); }
    Events events;
};

// Counts each OnChange a Plib hears.
class PlibChanges : public Cores::Observers::IObserver<PlibUpdater>, public PlibUpdater {
public:
    PlibUpdater* Updater() override { return this; }
    void OnChange(Cores::Recordables::IRecordable*, Cores::Recordables::IRecordable*) override { ++count; }
    int count = 0;
};

std::shared_ptr<IPlate> Named(std::shared_ptr<IPlate> plate, const std::string& chapter) {
    plate->Chapter(chapter);
    return plate;
}

class GameTest : public ::testing::Test {
protected:
    GameTest()
        : game([this](const std::string& chapter, bool tryExit) -> std::shared_ptr<IPlate> {
                   // The map holds factories rather than plates, so each visit to a chapter builds
                   // a fresh plate. An unknown name gives null, which the missing-chapter test
                   // relies on.
                   auto it = chapters.find(chapter);
                   if (it == chapters.end()) return nullptr;
                   auto plate = Named(it->second(), chapter);
                   if (tryExit) Cores::Tools::PlateEx::SetExit(*plate);
                   return plate;
               },
               [this](const std::shared_ptr<IPlate>& plate) { log.events.push_back("bind " + plate->Chapter()); }) {
        game.AddObserver(&log);
    }
    // The observer is a raw pointer, so it is taken off before the members die. game is declared
    // last and is destroyed first, so its callbacks do not outlive chapters and log, which they
    // use.
    ~GameTest() override { game.RemoveObserver(&log); }

    // Records the starting position as the first turn before the game takes the plate, then clears
    // the log so that tests see only what follows.
    void EnterRoot(std::shared_ptr<IPlate> plate) {
        plate->Chapter("root");
        plate->Record();
        game.EnterPlate(plate);
        log.events.clear();
    }
    // A starts at (0, 0) and the teleport is at (1, 0), so one swipe to the right triggers it.
    std::shared_ptr<IPlate> RootWithTeleport(const std::string& chapter) {
        PlateSketch sketch({"..."});
        return sketch.Plibs({"A.."}).Teleport({1, 0}, chapter).plate;
    }

    LogCapture quiet;
    std::map<std::string, std::function<std::shared_ptr<IPlate>()>> chapters;
    GameLog log;
    Game game;
};

}  // namespace

TEST_F(GameTest, EnteringOnAnEmptyStackLoadsThenEnters) {
    auto plate = Named(Plate::Blank(2, 2), "root");
    plate->Record();
    game.EnterPlate(plate);
    // Nothing was active before, so no unload comes first; bind is also absent, as it belongs to
    // returning to a plate.
    EXPECT_EQ(log.events, (Events{"load root", "enter root"}));
    EXPECT_TRUE(game.IsRootActivePlate());
    EXPECT_EQ(plate->Game(), &game);
}

TEST_F(GameTest, CompletingTheRootEmptiesTheStack) {
    PlateSketch sketch({"..."});
    EnterRoot(sketch.Plibs({"A.."}).Lands({".0."}).plate);
    // A swipe moves a Plib by one cell, so A goes from 0 onto the land at 1 and completes the
    // board. With no plate beneath, "no plate" stands where bind and load would be.
    EXPECT_TRUE(game.Swipe(Right));
    EXPECT_EQ(log.events, (Events{"swipe", "change", "unload", "no plate", "exit"}));
    EXPECT_EQ(game.ActivePlate(), nullptr);
    // With the stack empty, Swipe answers false, and Undo and Pop must simply return.
    EXPECT_FALSE(game.Swipe(Right));
    game.Undo();
    game.Pop();
}

TEST_F(GameTest, ASwipeThatMovesNothingTellsNothing) {
    PlateSketch sketch({"..."});
    // A already stands at the right border, so the swipe fails, sends not even "swipe", and
    // records no turn.
    EnterRoot(sketch.Plibs({"..A"}).plate);
    EXPECT_FALSE(game.Swipe(Right));
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(game.ActivePlate()->Undoable());
}

TEST_F(GameTest, TeleportEntersTheChapterAndCompletionReturns) {
    chapters["inner"] = [] {
        PlateSketch sketch({"..."});
        return sketch.Plibs({"A.."}).Lands({".0."}).plate;
    };
    auto root = RootWithTeleport("inner");
    EnterRoot(root);
    EXPECT_TRUE(game.Swipe(Right));
    // The root is unloaded but stays on the stack: it loses its game pointer, keeps its history,
    // and gets the pointer back only when the inner plate is done.
    EXPECT_EQ(log.events, (Events{"swipe", "change", "unload", "load inner", "enter inner"}));
    auto inner = game.ActivePlate();
    EXPECT_FALSE(inner->Undoable());  // a fresh history of one turn
    EXPECT_EQ(root->Game(), nullptr);
    EXPECT_TRUE(root->Undoable());  // the turn with the Plib on the teleport was recorded
    log.events.clear();

    EXPECT_TRUE(game.Swipe(Right));
    EXPECT_EQ(log.events, (Events{"swipe", "change", "unload", "bind root", "load root", "exit"}));
    EXPECT_EQ(game.ActivePlate(), root);
    EXPECT_EQ(inner->Game(), nullptr);
    EXPECT_EQ(root->State(), IPlate::EState::Active);
}

TEST_F(GameTest, ExitLeavesANestedPlate) {
    chapters["inner"] = [] {
        PlateSketch sketch({"....."});
        // The teleport at the far end is never reached; it is needed because SetExit places no
        // exit on a plate without one.
        return sketch.Plibs({"AB..."}).Teleport({4, 0}, "deeper").plate;  // SetExit puts the exit under A
    };
    EnterRoot(RootWithTeleport("inner"));
    game.Swipe(Right);
    // A stands on the exit from the start and the plate stays open: it takes a swipe that arrives
    // there to leave.
    EXPECT_TRUE(game.ActivePlate()->GetProp(0, 0) != nullptr);
    log.events.clear();
    EXPECT_TRUE(game.Swipe(Right));  // A leaves the exit
    EXPECT_EQ(log.events, (Events{"swipe", "change"}));
    log.events.clear();
    EXPECT_TRUE(game.Swipe(Left));  // and comes back onto it
    EXPECT_EQ(log.events, (Events{"swipe", "change", "unload", "bind root", "load root", "exit"}));
}

TEST_F(GameTest, MissingChapterOnlyWarns) {
    EnterRoot(RootWithTeleport("missing"));
    // The move itself still counts and returns true. Only the change of plate is dropped, with a
    // warning, and the root stays active.
    EXPECT_TRUE(game.Swipe(Right));
    EXPECT_EQ(log.events, (Events{"swipe", "change"}));
    EXPECT_EQ(game.ActivePlate()->Chapter(), "root");
    EXPECT_EQ(quiet.Lines().back(), (LoggedLine{Platform::LogType::Warning, "[Game.Swipe] chapter is null."}));
}

TEST_F(GameTest, PopLeavesOnlyNestedPlates) {
    chapters["inner"] = [] { return Plate::Blank(2, 2); };
    EnterRoot(RootWithTeleport("inner"));
    // The root is the last plate on the stack, so Pop leaves it alone without a notice; the later
    // Pop on the nested plate returns to the root.
    game.Pop();
    EXPECT_TRUE(log.events.empty());
    game.Swipe(Right);
    log.events.clear();
    game.Pop();
    EXPECT_EQ(log.events, (Events{"unload", "bind root", "load root", "exit"}));
    EXPECT_TRUE(game.IsRootActivePlate());
}

TEST_F(GameTest, UndoRedoAndResetStayInsideTheNestedPlate) {
    chapters["inner"] = [] {
        PlateSketch sketch({"...."});
        return sketch.Plibs({"A..."}).plate;
    };
    EnterRoot(RootWithTeleport("inner"));
    game.Swipe(Right);
    auto inner = game.ActivePlate();
    // The plate was just entered, so there is no turn to take back and A stays at 0. The two
    // swipes then bring it to 1 and 2.
    game.Undo();
    EXPECT_TRUE(inner->HasPlib(0, 0));
    game.Swipe(Right);
    game.Swipe(Right);
    EXPECT_TRUE(inner->HasPlib(2, 0));

    auto plib = inner->GetPlib(2, 0);
    PlibChanges changes;
    plib->AddObserver(&changes);
    game.Undo();
    EXPECT_EQ(changes.count, 2);  // once through the layer, once through the group
    EXPECT_TRUE(inner->HasPlib(1, 0));
    game.Undo();
    game.Undo();  // the first turn: nothing more to undo
    EXPECT_TRUE(inner->HasPlib(0, 0));
    game.Redo();
    game.Redo();
    // Two redos already lead from 0 through 1 to 2; the third finds nothing ahead and must change
    // nothing.
    game.Redo();
    EXPECT_TRUE(inner->HasPlib(2, 0));
    game.Reset();
    EXPECT_TRUE(inner->HasPlib(0, 0));
    EXPECT_FALSE(inner->Resetable());
    EXPECT_EQ(inner->Game(), &game);  // its first turn was recorded before it was entered
    // The board is already at its start, so this reset adds no turn. The undo after it therefore
    // takes back the first reset and returns A to 2; with an extra turn it would stay at 0.
    game.Reset();
    game.Undo();
    EXPECT_TRUE(inner->HasPlib(2, 0));
    // changes is a local and dies before the plate does, so it must be taken off here.
    plib->RemoveObserver(&changes);
    EXPECT_EQ(game.ActivePlate(), inner);
}

TEST(PlateEx, SetExitNeedsTeleportsAndPlibs) {
    PlateSketch noTeleport({"..."});
    auto plate = noTeleport.Plibs({".A."}).plate;
    Cores::Tools::PlateEx::SetExit(*plate);
    EXPECT_FALSE(plate->HasProp(1, 0));

    PlateSketch noPlib({"..."});
    plate = noPlib.Teleport({0, 0}, "t").plate;
    Cores::Tools::PlateEx::SetExit(*plate);
    EXPECT_FALSE(dynamic_cast<IExit*>(plate->GetProp(0, 0).get()));

    PlateSketch onTeleport({"...", "..."});
    // Rows are sketched from the top, so the second A stands at (1, 0), right on the teleport, and
    // that cell must end up holding the exit.
    plate = onTeleport.Plibs({"A..", ".A."}).Teleport({1, 0}, "t").plate;
    Cores::Tools::PlateEx::SetExit(*plate);
    EXPECT_TRUE(dynamic_cast<IExit*>(plate->GetProp(1, 0).get()));
}
