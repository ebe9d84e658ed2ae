// Twin random boards, small, big and packed, one swiped by the engine and one by the rules written
// out plainly: after every swipe both give the same pieces, groups and glue, the same notices of
// the pieces in the same order, and the same trigger.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "tests/Support/PlainRules.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/RandomBoard.h"

using namespace Cores::Models;
using namespace TestSupport;

namespace {

// Every notice a Plib hears during a swipe, in order.
struct Heard : Cores::Observers::IObserver<PlibUpdater>, PlibUpdater {
    Heard(std::vector<int>& out, int id, const IPlib& heard) : notices(out), name(id), plib(heard) {}
    PlibUpdater* Updater() override { return this; }
    // Everything goes into one flat list of ints, so two runs compare with a single equality. The
    // id comes first and the kind of notice second.
    void Add(std::initializer_list<int> values) { notices.insert(notices.end(), values); }
    void OnMoved(Cores::Collections::IRinkBase*, Int2 start, Int2 end) override { Add({name, 1, start.x, start.y, end.x, end.y}); }
    void OnJoined(Cores::Collections::IGraph*) override { Add({name, 2}); }
    void OnSeparated() override { Add({name, 3}); }
    // A fling adds four values and then twelve for each slide, read from the slide's Backup, so
    // the comparison covers the recorded state and not just the direction.
    void OnFlung(const std::shared_ptr<Cores::StateMachines::IOperate>& operate) override {
        auto& fling = dynamic_cast<Plib::FlingOperate&>(*operate);
        Add({name, 4, fling.Direction.x, fling.Direction.y});
        for (auto& slide : fling.SlideOperates) {
            auto& was = *slide->Backup;
            auto glues = was.Glues();
            // The twins have areas and groups of their own, so their pointers could never match
            // across boards. What is noted is whether the Backup names the same area and group as
            // the Plib does at the moment of the notice.
            Add({slide->Direction.x, slide->Direction.y, was.Pos().x, was.Pos().y, int(was.State()), glues.up, glues.down,
                 glues.left, glues.right, int(was.Fruit()), was.Area() == plib.Area(), was.Graph() == plib.Graph()});
        }
    }
    std::vector<int>& notices;
    int name;
    const IPlib& plib;
};

// Keeps the last trigger raised. It doesn't clear itself, so the caller sets it back to None
// before each swipe.
struct Triggers : Cores::Observers::IObserver<PlateUpdater>, PlateUpdater {
    PlateUpdater* Updater() override { return this; }
    void OnTriggerExit(const std::shared_ptr<PlateExitOperate>&) override { raised = PlainTrigger::Exit; }
    void OnTriggerTeleport(const std::shared_ptr<PlateTeleportOperate>&) override { raised = PlainTrigger::Teleport; }
    void OnCompleted(const std::shared_ptr<PlateCompletedOperate>&) override { raised = PlainTrigger::Completed; }
    PlainTrigger raised = PlainTrigger::None;
};

// One board with the ears on its Plibs. Each ear holds a reference to the notices here, so Listen
// has to run on the Twin in its final place. The members are declared so that the ears go before
// the notices and the board.
struct Twin {
    explicit Twin(RandomBoard built) : board(std::move(built)) {}
    RandomBoard board;
    std::vector<int> notices;
    std::vector<std::unique_ptr<Heard>> ears;
    void Listen() {
        for (auto& plib : board.plibs) {
            // The id is the index of the Plib. Notices of the two twins compare only because both
            // boards list their Plibs in the same order.
            ears.push_back(std::make_unique<Heard>(notices, int(ears.size()), *plib));
            plib->AddObserver(ears.back().get());
        }
    }
    // Counts over the ears and not the Plibs, so a Twin that never listened removes nothing. The
    // body runs before the members are destroyed, so the Plibs are still there.
    ~Twin() {
        for (std::size_t i = 0; i < ears.size(); ++i) board.plibs[i]->RemoveObserver(ears[i].get());
    }
};

// Runs each random swipe on both twins and compares them before recording the turn. A failed
// ASSERT leaves this function only, so a test that calls it several times goes on with the next
// call.
void Compare(std::mt19937& rng, const RandomBoardShape& shape, int trials, int swipes) {
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const Int2 directions[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    for (int trial = 0; trial < trials; ++trial) {
        // The copy replays the draws that build the first board, so both come out equal. Only rng
        // moves on, which gives the next trial another board.
        std::mt19937 twinRng = rng;
        Twin engine{MakeRandomBoard(rng, shape)};
        Twin plain{MakeRandomBoard(twinRng, shape)};
        Int2 size = engine.board.plate->Size();
        // Zero to two props. Place and kind are drawn once for both twins, but each board gets a
        // prop object of its own.
        for (int i = pick(3); i > 0; --i) {
            int x = pick(size.x), y = pick(size.y);
            bool exit = pick(2) == 0;
            for (auto* twin : {&engine, &plain}) {
                if (exit) twin->board.plate->InsertProp(x, y, Exit::Create());
                else twin->board.plate->InsertProp(x, y, Teleport::Create("elsewhere"));
            }
        }
        for (auto* twin : {&engine, &plain}) twin->board.plate->Record();  // observed only once recorded
        engine.Listen();
        plain.Listen();
        Triggers triggers;
        engine.board.plate->AddObserver(&triggers);
        for (int s = 0; s < swipes; ++s) {
            Int2 d = directions[pick(4)];
            triggers.raised = PlainTrigger::None;
            bool moved = engine.board.plate->Swipe(d);
            // The plain rules change their own board as the engine does, so the two stay in step
            // from swipe to swipe and a difference shows at the first swipe that makes it.
            auto expected = PlainSwipe(*plain.board.plate, d);
            ASSERT_EQ(moved, expected.moved) << "trial " << trial << " swipe " << s;
            ASSERT_EQ(triggers.raised, expected.trigger) << "trial " << trial << " swipe " << s;
            ASSERT_EQ(engine.notices, plain.notices) << "trial " << trial << " swipe " << s;
            ASSERT_EQ(Describe(engine.board.plibs), Describe(plain.board.plibs)) << "trial " << trial << " swipe " << s;
            ASSERT_EQ(Describe(engine.board.lands), Describe(plain.board.lands)) << "trial " << trial << " swipe " << s;
            // Cleared after each comparison, so a mismatch shows the notices since the last
            // agreement and not the whole trial.
            engine.notices.clear();
            plain.notices.clear();
            // A swipe that takes the plate out of Active is still compared in full; only the
            // recording and the swipes after it are left out.
            if (engine.board.plate->State() != IPlate::EState::Active) break;
            for (auto* twin : {&engine, &plain}) twin->board.plate->Record();
        }
        engine.board.plate->RemoveObserver(&triggers);
    }
}

}  // namespace

TEST(SwipeReference, SmallBoards) {
    LogCapture quiet;
    std::mt19937 rng(31337);
    Compare(rng, {3, 6, 10, 6, 2}, 200, 12);
}

TEST(SwipeReference, BigAndPackedBoards) {
    LogCapture quiet;
    // The three calls share this generator, so changing the trials or swipes of one call changes
    // the boards of those after it.
    std::mt19937 rng(4711);
    Compare(rng, {14, 10, 80, 8, 2}, 20, 10);
    Compare(rng, {24, 16, 200, 10, 2}, 4, 8);
    Compare(rng, {16, 8, 60, 6, 1}, 4, 6);
}
