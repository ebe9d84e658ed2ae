/*
 * Plays single swipes on small boards drawn as text and compares the outcome with a second
 * drawing. Rows run from top to bottom, so the last string is y 0 and Up leads to an earlier
 * string. Cases that need just the picture go through ExpectMoves; tests about groups, pairing,
 * plate state or events build a PlateSketch themselves and question the plate it returns. Triggers
 * and SwipeLog listen as observers, the first for the outcome of a swipe and the second for the
 * exact order of its notifications.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TovikCores/Tools/Errors.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PlateSketch.h"

using namespace Cores::Models;
using namespace TestSupport;
using Rows = std::vector<std::string>;

namespace {

// In grounds '.' is a normal floor, '+' slips both ways, '-' sideways, '|' up and down, and '#' is
// a block. In plibs a letter is a fruit, upper case awake and lower case asleep, '.' is an empty
// cell, and touching cells of one letter start glued. The expected picture must have the same
// shape as plibs.
struct MoveCase {
    const char* name;
    Rows grounds;
    Rows plibs;
    Int2 direction;
    Rows expected;
};

// Swipe's return value is checked against the pictures: it must be true exactly when they differ.
// A board where something wakes or pairs without moving would break that link, so such boards need
// a test of their own.
void ExpectMoves(const MoveCase& c) {
    LogCapture quiet;
    PlateSketch sketch(c.grounds);
    auto plate = sketch.Plibs(c.plibs).Recorded();
    bool moved = plate->Swipe(c.direction);
    EXPECT_EQ(PlibRows(*plate), c.expected) << c.name;
    EXPECT_EQ(moved, c.expected != c.plibs) << c.name;
}

std::string Row(int n, char c) { return std::string(std::size_t(n), c); }

}  // namespace

TEST(PlateSwipe, OneCellMovesOnNormalFloors) {
    const MoveCase cases[] = {
        {"right", {"...", "...", "..."}, {"...", ".A.", "..."}, Right, {"...", "..A", "..."}},
        {"left", {"...", "...", "..."}, {"...", ".A.", "..."}, Left, {"...", "A..", "..."}},
        {"up", {"...", "...", "..."}, {"...", ".A.", "..."}, Up, {".A.", "...", "..."}},
        {"down", {"...", "...", "..."}, {"...", ".A.", "..."}, Down, {"...", "...", ".A."}},
        {"only one cell", {"....."}, {"A...."}, Right, {".A..."}},
        {"board edge", {"..."}, {"..A"}, Right, {"..A"}},
        {"block ahead", {".#."}, {"A.."}, Right, {"A.."}},
        {"asleep does not move", {"..."}, {"a.."}, Right, {"a.."}},
        {"glued pair", {"....", "...."}, {"A...", "A..."}, Right, {".A..", ".A.."}},
        {"half a pair blocked", {"..#.", "...."}, {".A..", ".A.."}, Right, {".A..", ".A.."}},
    };
    for (const auto& c : cases) ExpectMoves(c);
}

TEST(PlateSwipe, SlipLanes) {
    // The first step ignores the floor under a group, and later steps need a slip floor along the
    // direction. On "++.++" the Plib goes from 0 to 1 to 2 and stays, because cell 2 is normal. A
    // group moves as one: with "++++" over "+..." the lower Plib may not leave column 1, so the
    // glued upper one halts there too.
    const MoveCase cases[] = {
        {"slip to the edge", {"+++++"}, {"A...."}, Right, {"....A"}},
        {"slip until a normal floor", {"++.++"}, {"A...."}, Right, {"..A.."}},
        {"hslip carries sideways", {"----."}, {"A...."}, Right, {"....A"}},
        {"hslip stops upwards", {".", "-", "-", "-"}, {".", ".", ".", "A"}, Up, {".", ".", "A", "."}},
        {"vslip carries upwards", {".", "|", "|", "|"}, {".", ".", ".", "A"}, Up, {"A", ".", ".", "."}},
        {"vslip stops sideways", {"||||."}, {"A...."}, Right, {".A..."}},
        {"first step from any floor", {"#...", ".+++"}, {"....", "A..."}, Right, {"....", "...A"}},
        {"slip until a block", {"+++#"}, {"A..."}, Right, {"..A."}},
        {"pair split between floors stops", {"++++", "+..."}, {"A...", "A..."}, Right, {".A..", ".A.."}},
        {"slides to another group", {"+++++"}, {"A...B"}, Right, {"...AB"}},
    };
    for (const auto& c : cases) ExpectMoves(c);
}

TEST(PlateSwipe, BladeAheadStopsAndNeedleDoesNot) {
    LogCapture quiet;
    PlateSketch blocked({"+++"});
    // The blade lies on the edge between columns 1 and 2, so the first step to column 1 succeeds
    // and the second is refused. The swipe still counts as moved.
    auto plate = blocked.Plibs({"A.."}).BladeBetween({1, 0}, {2, 0}).Recorded();
    EXPECT_TRUE(plate->Swipe(Right));
    EXPECT_EQ(PlibRows(*plate), (Rows{".A."}));
    PlateSketch needle({"+++"});
    // A needle occupies a corner, not an edge between two cells of the lane, so the single Plib
    // slides past it to the last column.
    plate = needle.Plibs({"A.."}).NeedleBelowLeftOf({1, 0}).Recorded();
    plate->Swipe(Right);
    EXPECT_EQ(PlibRows(*plate), (Rows{"..A"}));
}

TEST(PlateSwipe, AtMostSixtyFourStepsPerSwipe) {
    LogCapture quiet;
    // The lane is 70 cells long so that the step limit, not the edge, ends the first swipe at
    // column 64. The second swipe starts counting again and covers the last 5 cells.
    PlateSketch lane({Row(70, '+')});
    auto plate = lane.Plibs({"A" + Row(69, '.')}).Recorded();
    EXPECT_TRUE(plate->Swipe(Right));
    EXPECT_TRUE(plate->HasPlib(Ware::MaxSteps, 0));
    EXPECT_TRUE(plate->Swipe(Right));
    EXPECT_TRUE(plate->HasPlib(69, 0));
}

TEST(PlateSwipe, Pushes) {
    // A group pushes a sleeping one on its first step and not while sliding: in "A.b." over "+++."
    // A reaches column 1 and halts against b. Each group then obeys its own floor. Over "..++" the
    // pushed b goes from 1 to 2 to 3, while A stays on the normal floor at column 1. If the pushed
    // group cannot move, neither can the pusher.
    const MoveCase cases[] = {
        {"push a sleeping group", {"...."}, {"Ab.."}, Right, {".Ab."}},
        {"a chain of pushes", {"....."}, {"Abc.."}, Right, {".Abc."}},
        {"pushed group against a block", {"..#"}, {"Ab."}, Right, {"Ab."}},
        {"pushed group against the edge", {".."}, {"Ab"}, Right, {"Ab"}},
        {"pushed group goes on sliding", {"..++"}, {"Ab.."}, Right, {".A.b"}},
        {"pusher follows on slip floors", {".+++"}, {"Ab.."}, Right, {"..Ab"}},
        {"a sliding group does not push", {"+++."}, {"A.b."}, Right, {".Ab."}},
        {"a pushed group pushes on its own first step", {"....."}, {".Ab.c"}, Right, {"..Abc"}},
        {"push a glued sleeping pair", {"...", "..."}, {".b.", "Ab."}, Right, {"..b", ".Ab"}},
    };
    for (const auto& c : cases) ExpectMoves(c);
}

TEST(PlateSwipe, PushedAcrossABladeIsStopped) {
    LogCapture quiet;
    PlateSketch sketch({"..."});
    // A's own way is free of knives; the blade is on the edge b would have to cross. The refusal
    // must travel back to A, so nothing moves and Swipe returns false.
    auto plate = sketch.Plibs({"Ab."}).BladeBetween({1, 0}, {2, 0}).Recorded();
    EXPECT_FALSE(plate->Swipe(Right));
    EXPECT_EQ(PlibRows(*plate), (Rows{"Ab."}));
}

TEST(PlateSwipe, GroupsFollowEachOther) {
    // A group may enter a cell that the group ahead leaves in the same step, so "AB.." becomes
    // ".AB.". Once the front one stops, the follower is stopped as well: over "++.++" B halts on
    // the normal floor at column 2, and A stays behind it at column 1 although its own floor
    // slips.
    const MoveCase cases[] = {
        {"both move", {"...."}, {"AB.."}, Right, {".AB."}},
        {"front stopped stops the one behind", {"..#"}, {"AB."}, Right, {"AB."}},
        {"front listed after its follower", {"....", "...."}, {".B..", "A..."}, Right, {"..B.", ".A.."}},
        {"sliding pair in a row", {"+++++"}, {"AB..."}, Right, {"...AB"}},
        {"follower behind a front group that stops early", {"++.++"}, {"AB..."}, Right, {".AB.."}},
    };
    for (const auto& c : cases) ExpectMoves(c);
}

namespace {

// Groups are compared by identity, not by fruit or contents. Both cells must hold a Plib, since
// the results are used without a null check.
bool SameGroup(const IPlate& plate, Int2 a, Int2 b) {
    return plate.GetPlib(a.x, a.y)->Graph() == plate.GetPlib(b.x, b.y)->Graph();
}

}  // namespace

TEST(PlateSwipe, KnifeCutsAMovingGroupAndTheMergeRejoinsIt) {
    LogCapture quiet;
    // A vertical pair slides right along a blade that lies between its rows at column 1.
    PlateSketch rejoin({"++++", "++++"});
    // On arriving at column 1 the two Plibs have the blade between them and their glue is cut.
    // Both rows slip all the way, so the halves reach column 3 together, where no knife separates
    // them, and they become one group again.
    auto plate = rejoin.Plibs({"A...", "A..."}).BladeBetween({1, 0}, {1, 1}).Recorded();
    EXPECT_TRUE(plate->Swipe(Right));
    EXPECT_EQ(PlibRows(*plate), (Rows{"...A", "...A"}));
    EXPECT_TRUE(SameGroup(*plate, {3, 0}, {3, 1}));
    EXPECT_TRUE(plate->GetPlib(3, 0)->Glues().up);

    PlateSketch apart({"++++", "+..."});
    // The same cut with a normal floor in the lower row from column 1 on. The lower half stops
    // there and the upper one slides on to column 3, which a pair still glued could not do.
    plate = apart.Plibs({"A...", "A..."}).BladeBetween({1, 0}, {1, 1}).Recorded();
    EXPECT_TRUE(plate->Swipe(Right));
    EXPECT_EQ(PlibRows(*plate), (Rows{"...A", ".A.."}));
    EXPECT_FALSE(SameGroup(*plate, {1, 0}, {3, 1}));

    PlateSketch besideTheBlade({"+...", "+..."});
    // Here both halves stop at column 1, right beside the blade. They touch, but the knife on
    // their shared edge keeps them two groups with no glue.
    plate = besideTheBlade.Plibs({"A...", "A..."}).BladeBetween({1, 0}, {1, 1}).Recorded();
    EXPECT_TRUE(plate->Swipe(Right));
    EXPECT_EQ(PlibRows(*plate), (Rows{".A..", ".A.."}));
    EXPECT_FALSE(SameGroup(*plate, {1, 0}, {1, 1}));
    EXPECT_FALSE(plate->GetPlib(1, 0)->Glues().up);

    // A needle cuts the glue of the pair that sweeps past its corner.
    PlateSketch needle({"...", "..."});
    plate = needle.Plibs({"A..", "A.."}).NeedleBelowLeftOf({1, 1}).Recorded();
    EXPECT_TRUE(plate->Swipe(Right));
    EXPECT_TRUE(SameGroup(*plate, {1, 0}, {1, 1}));  // cut, then glued again: no knife on their edge
}

TEST(PlateSwipe, WakeUps) {
    LogCapture quiet;
    PlateSketch beside({"..."});
    // A ends at column 1 next to the sleeping a at column 2, which wakes and joins the group. The
    // next two boards differ in one thing each, a blade between the two cells and another fruit,
    // and either one leaves the neighbour asleep.
    auto plate = beside.Plibs({"A.a"}).Recorded();
    plate->Swipe(Right);
    EXPECT_EQ(PlibRows(*plate), (Rows{".AA"}));
    EXPECT_TRUE(SameGroup(*plate, {1, 0}, {2, 0}));

    PlateSketch acrossBlade({"..."});
    plate = acrossBlade.Plibs({"A.a"}).BladeBetween({1, 0}, {2, 0}).Recorded();
    plate->Swipe(Right);
    EXPECT_EQ(PlibRows(*plate), (Rows{".Aa"}));

    PlateSketch otherFruit({"..."});
    plate = otherFruit.Plibs({"A.b"}).Recorded();
    plate->Swipe(Right);
    EXPECT_EQ(PlibRows(*plate), (Rows{".Ab"}));

    // A pushed group wakes when it ends beside an awake group of its fruit, and merges with it.
    PlateSketch pushed({"...", "..."});
    // The upper A is already at the edge and does not move. B pushes the sleeping a to column 2,
    // directly below A, where it wakes.
    plate = pushed.Plibs({"..A", "Ba."}).Recorded();
    plate->Swipe(Right);
    EXPECT_EQ(PlibRows(*plate), (Rows{"..A", ".BA"}));
    EXPECT_TRUE(SameGroup(*plate, {2, 0}, {2, 1}));
}

TEST(PlateSwipe, AWokenGroupWakesNobodyAndEndsMixed) {
    LogCapture quiet;
    // B pushes s2 beside s1; A wakes s2 from below; s1 stays asleep but joins the group.
    PlateSketch sketch({"....", "...."});
    // The blade keeps the lower A apart from s2 above it at the start, so the two are not one
    // mixed group that would refuse to move. After the step s2 is at (2, 1), above A at (2, 0) and
    // left of s1 at (3, 1).
    auto plate = sketch.BladeBetween({1, 0}, {1, 1}).Plibs({"Ba.a", ".A.."}).Recorded();
    plate->Swipe(Right);
    EXPECT_EQ(PlibRows(*plate), (Rows{".BAa", "..A."}));
    EXPECT_TRUE(SameGroup(*plate, {2, 1}, {3, 1}));
    EXPECT_TRUE(SameGroup(*plate, {2, 0}, {2, 1}));
    // Mixed shows as both answers being false: IsActive fails because s1 sleeps, and IsSleep fails
    // because A and s2 are awake.
    auto* group = plate->GetPlib(3, 1)->Graph();
    EXPECT_FALSE(group->IsActive());
    EXPECT_FALSE(group->IsSleep());
}

TEST(PlateSwipe, APieceCutOffDuringTheSwipeNeitherWakesNorIsWoken) {
    LogCapture quiet;
    // The top Plib is cut off at column 1 and slides on beside the sleeping one.
    PlateSketch sketch({"+++..", "+...."});
    // Both reach column 1, where the blade cuts them. The lower one is on a normal floor and
    // stays; the upper one has slip floors at columns 1 and 2 and comes to rest at column 3,
    // beside the sleeper at 4. The lower case letter in the result shows that it was not woken.
    auto plate = sketch.Plibs({"A...a", "A...."}).BladeBetween({1, 0}, {1, 1}).Recorded();
    plate->Swipe(Right);
    EXPECT_EQ(PlibRows(*plate), (Rows{"...Aa", ".A..."}));
    EXPECT_TRUE(SameGroup(*plate, {3, 1}, {4, 1}));  // merged awake with asleep: mixed
    EXPECT_FALSE(plate->GetPlib(3, 1)->Graph()->IsActive());
}

TEST(PlateSwipe, MixedGroupsNeitherMoveNorArePushed) {
    // Touching A and a are glued from the start into a group that is partly awake. It does not
    // move by itself, and for B it is an obstacle like a block.
    const MoveCase cases[] = {
        {"mixed group stays", {"...."}, {"Aa.."}, Right, {"Aa.."}},
        {"mixed group blocks", {"...."}, {"BAa."}, Right, {"BAa."}},
    };
    for (const auto& c : cases) ExpectMoves(c);
}

TEST(PlateSwipe, PairingAndCompletion) {
    LogCapture quiet;
    PlateSketch l({"...", "..."});
    // One step right puts the L exactly on land 0, and a paired Plib is drawn with the digit of
    // its land. All lands being paired completes the plate, after which a further swipe throws.
    auto plate = l.Plibs({"A..", "AA."}).Lands({".0.", ".00"}).Recorded();
    EXPECT_TRUE(plate->Swipe(Right));
    EXPECT_EQ(PlibRows(*plate), (Rows{".0.", ".00"}));
    EXPECT_EQ(plate->State(), IPlate::EState::Completed);
    EXPECT_TRUE(plate->GetLand(1, 1)->IsPaired());
    try {
        plate->Swipe(Right);
        FAIL();
    } catch (const TovikCores::Tools::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Plate State is wrong.");
    }
    EXPECT_EQ(quiet.Messages().back(), "[Plate.Swipe] Swipe direction:(1, 0)");

    // Same cells plus one more, or another fruit: no pairing.
    PlateSketch more({"....", "...."});
    // After the step the group covers the three land cells and also (3, 0). Pairing needs the same
    // set of cells, so covering the land is not enough.
    plate = more.Plibs({"A...", "AAA."}).Lands({".0..", ".00."}).Recorded();
    plate->Swipe(Right);
    EXPECT_EQ(plate->State(), IPlate::EState::Active);
    PlateSketch fruit({"...", "..."});
    // The shape and the cells fit, but land 0 wants fruit A.
    plate = fruit.Plibs({"B..", "BB."}).Lands({".0.", ".00"}).Recorded();
    plate->Swipe(Right);
    EXPECT_FALSE(plate->GetLand(1, 0)->IsPaired());

    // A sleeping group on its land pairs in the next swipe, even when nothing moves; no completion then.
    PlateSketch asleep({"..."});
    plate = asleep.Plibs({"aa."}).Lands({"00."}).Recorded();
    // False although the picture changes, since the return value reports movement and not pairing.
    EXPECT_FALSE(plate->Swipe(Right));
    EXPECT_EQ(PlibRows(*plate), (Rows{"00."}));
    EXPECT_EQ(plate->State(), IPlate::EState::Active);

    // No lands: never completed; teleports: never completed.
    PlateSketch noLands({"..."});
    plate = noLands.Plibs({"A.."}).Recorded();
    plate->Swipe(Right);
    EXPECT_EQ(plate->State(), IPlate::EState::Active);
    PlateSketch teleport({"...", "..."});
    // A ends on its land at (1, 0) and nobody touches the teleport at (2, 1). Its presence alone
    // keeps the plate from completing.
    plate = teleport.Plibs({"...", "A.."}).Lands({"...", ".0."}).Teleport({2, 1}, "t").Recorded();
    plate->Swipe(Right);
    EXPECT_TRUE(plate->GetLand(1, 0)->IsPaired());
    EXPECT_EQ(plate->State(), IPlate::EState::Active);
}

namespace {

// Acts as observer and updater in one object, so Updater can return itself. Events are kept in the
// order they arrive, and a teleport adds its chapter so that two of them can be told apart.
class Triggers : public Cores::Observers::IObserver<PlateUpdater>, public PlateUpdater {
public:
    PlateUpdater* Updater() override { return this; }
    void OnFling(const std::shared_ptr<PlateFlingOperate>&) override { events.push_back("fling"); }
    void OnTriggerExit(const std::shared_ptr<PlateExitOperate>&) override { events.push_back("exit"); }
    void OnTriggerTeleport(const std::shared_ptr<PlateTeleportOperate>& op) override {
        events.push_back("teleport " + op->Teleport->Chapter());
    }
    void OnCompleted(const std::shared_ptr<PlateCompletedOperate>&) override { events.push_back("completed"); }
    std::vector<std::string> events;
};

// The observer is attached after Recorded, so building the board adds nothing to the list. It is a
// local registered by address and has to be removed before the function returns.
std::vector<std::string> TriggersOf(PlateSketch& sketch, Int2 direction) {
    auto plate = sketch.Recorded();
    Triggers triggers;
    plate->AddObserver(&triggers);
    plate->Swipe(direction);
    plate->RemoveObserver(&triggers);
    return triggers.events;
}

using Events = std::vector<std::string>;

}  // namespace

TEST(PlateSwipe, TriggerPrecedence) {
    LogCapture quiet;
    // A swipe that moves something reports its fling first and then at most one outcome. A trigger
    // needs an awake Plib that moved onto it.
    PlateSketch exit({"..."});
    exit.Plibs({"A.."}).Exit({1, 0});
    EXPECT_EQ(TriggersOf(exit, Right), (Events{"fling", "exit"}));

    PlateSketch still({"...", "..."});
    still.Plibs({"B..", "..A"}).Exit({2, 0});  // A stands on the exit from the start, B moves
    EXPECT_EQ(TriggersOf(still, Right), (Events{"fling"}));

    PlateSketch both({"...", "..."});
    // A lands on the teleport and B on the exit in the same step; the exit wins although the
    // teleport was added first.
    both.Plibs({"A..", "B.."}).Teleport({1, 1}, "t").Exit({1, 0});
    EXPECT_EQ(TriggersOf(both, Right), (Events{"fling", "exit"}));

    PlateSketch twoTeleports({"...", "..."});
    // Both teleports are reached in one step and just the one at y 0 is reported, whatever the
    // order they were added in.
    twoTeleports.Plibs({"A..", "B.."}).Teleport({1, 1}, "upper").Teleport({1, 0}, "lower");
    EXPECT_EQ(TriggersOf(twoTeleports, Right), (Events{"fling", "teleport lower"}));

    PlateSketch asleep({"..."});
    asleep.Plibs({"Ab."}).Teleport({2, 0}, "t");  // a pushed, sleeping Plib triggers nothing
    EXPECT_EQ(TriggersOf(asleep, Right), (Events{"fling"}));

    PlateSketch complete({"..."});
    complete.Plibs({"A.."}).Lands({".0."});
    EXPECT_EQ(TriggersOf(complete, Right), (Events{"fling", "completed"}));

    PlateSketch nothing({"..."});
    // A is stuck at the edge, so there is no fling event either, and standing on the exit does not
    // count.
    nothing.Plibs({"..A"}).Exit({2, 0});
    EXPECT_EQ(TriggersOf(nothing, Right), (Events{}));
}

namespace {

// What the views of a swipe hear: each Plib, the Plibs layer and the board, in one list.
struct SwipeLog {
    // The name is taken once, when the ear is built, so a Plib keeps its starting cell as its
    // label in the log even after it has moved.
    struct PlibEar : Cores::Observers::IObserver<PlibUpdater>, PlibUpdater {
        PlibEar(Events& out, IPlib& plib) : log(out), name(plib.ToString()) {}
        PlibUpdater* Updater() override { return this; }
        void OnMoved(Cores::Collections::IRinkBase*, Int2 start, Int2 end) override {
            log.push_back(name + " moved " + start.ToString() + " " + end.ToString());
        }
        void OnFlung(const std::shared_ptr<Cores::StateMachines::IOperate>& operate) override {
            // The number is how many steps the Plib slid. An operate of another type would make
            // the reference cast throw and fail the test.
            log.push_back(name + " flung " + std::to_string(dynamic_cast<Plib::FlingOperate&>(*operate).SlideOperates.size()));
        }
        // Logged so that it would show up: a change sent during a swipe would add an entry that
        // the expected list does not have.
        void OnChange(Cores::Recordables::IRecordable*, Cores::Recordables::IRecordable*) override { log.push_back("change"); }
        Events& log;
        std::string name;
    };
    struct LayerEar : Cores::Observers::IObserver<Cores::Collections::RinkItemUpdater<IPlib>>,
                      Cores::Collections::RinkItemUpdater<IPlib> {
        explicit LayerEar(Events& out) : log(out) {}
        Cores::Collections::RinkItemUpdater<IPlib>* Updater() override { return this; }
        void OnMoveItem(Int2 start, Int2 end, const std::shared_ptr<IPlib>&) override {
            log.push_back("layer " + start.ToString() + " " + end.ToString());
        }
        Events& log;
    };
    struct BoardEar : Cores::Observers::IObserver<PlateUpdater>, PlateUpdater {
        explicit BoardEar(Events& out) : log(out) {}
        PlateUpdater* Updater() override { return this; }
        void OnFling(const std::shared_ptr<PlateFlingOperate>&) override { log.push_back("fling"); }
        void OnChange(Cores::Recordables::IRecordable*, Cores::Recordables::IRecordable*) override { log.push_back("change"); }
        Events& log;
    };

    // The ears are built first and attached afterwards. Each is held by its own pointer, so its
    // address stays the same while the vector grows.
    explicit SwipeLog(IPlate& watched) : plate(watched), layer(log), board(log) {
        for (auto& plib : *plate.Plibs())
            if (plib) plibs.emplace_back(plib, std::make_unique<PlibEar>(log, *plib));
        for (auto& [plib, ear] : plibs) plib->AddObserver(ear.get());
        plate.Plibs()->AddObserver(&layer);
        plate.AddObserver(&board);
    }
    // Observers are registered as plain pointers and must be detached before the ears are
    // destroyed. The watched plate therefore has to outlive this object.
    ~SwipeLog() {
        for (auto& [plib, ear] : plibs) plib->RemoveObserver(ear.get());
        plate.Plibs()->RemoveObserver(&layer);
        plate.RemoveObserver(&board);
    }
    // Declared before the ears because they keep a reference to it; members are built in this
    // order and destroyed in reverse.
    Events log;
    IPlate& plate;
    std::vector<std::pair<std::shared_ptr<IPlib>, std::unique_ptr<PlibEar>>> plibs;
    LayerEar layer;
    BoardEar board;
};

}  // namespace

// Each committed step moves the Plibs of the moving groups in list order, the Plib first and then
// its layer; a group stopped by a test hands out its fling records at once; no OnChange is sent.
TEST(PlateSwipe, WhatTheViewsHearDuringASwipe) {
    LogCapture quiet;
    PlateSketch sketch({"..+++"});
    // A starts on a normal floor and B on a slip floor, so they stop at different steps: A after
    // one, B after two at column 4. This separates the fling records of the two groups in the
    // list.
    auto plate = sketch.Plibs({"A.B.."}).Recorded();
    SwipeLog ears(*plate);
    EXPECT_TRUE(plate->Swipe(Right));
    EXPECT_EQ(ears.log, (Events{"Plib(Pos: (0, 0)) moved (0, 0) (1, 0)", "layer (0, 0) (1, 0)",
                                "Plib(Pos: (2, 0)) moved (2, 0) (3, 0)", "layer (2, 0) (3, 0)",
                                "Plib(Pos: (0, 0)) flung 1",  // its normal floor stops it at the second step
                                "Plib(Pos: (2, 0)) moved (3, 0) (4, 0)", "layer (3, 0) (4, 0)",
                                "Plib(Pos: (2, 0)) flung 2",  // the board's edge
                                "fling"}));
}
