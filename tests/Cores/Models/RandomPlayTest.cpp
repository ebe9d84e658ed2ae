// Random small boards and random commands: undo, redo and reset must bring back exactly the
// recorded states, and play raises no error.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "Cores/Models/Game.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PlateSketch.h"
#include "tests/Support/RandomBoard.h"

using namespace Cores::Models;
using namespace TestSupport;

namespace {

// Holds plain values instead of pointers, so a captured state stays as it was while the board
// plays on. The group is a number for the same reason: two captures are equal when the Plibs are
// divided alike, even if the group objects have been replaced.
struct PlibState {
    Int2 pos;
    IPlib::EState state;
    Cores::Collections::Glues glues;
    int group;  // index of the first Plib of its group
    bool operator==(const PlibState&) const = default;
};

struct BoardState {
    std::vector<PlibState> plibs;
    std::vector<int> lands;
    IPlate::EState plate;
    bool operator==(const BoardState&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it to show both states when a
// comparison fails.
[[maybe_unused]] void PrintTo(const BoardState& s, std::ostream* os) {
    for (auto& p : s.plibs)
        *os << p.pos << " s" << int(p.state) << " g" << p.group << " " << p.glues.ToString() << "; ";
    *os << "lands";
    for (int l : s.lands) *os << " " << l;
    *os << " plate " << int(s.plate);
}

// The plate's whole observable state; also checks that layers and groups agree with the pieces.
BoardState Capture(const IPlate& plate, const std::vector<std::shared_ptr<IPlib>>& plibs,
                   const std::vector<std::shared_ptr<ILand>>& lands) {
    BoardState s;
    for (auto& p : plibs) {
        // The search ends at p itself at the latest, because p is in the list. With the first and
        // third of three Plibs glued, the numbers are 0, 1, 0.
        int group = 0;
        while (plibs[std::size_t(group)]->Graph() != p->Graph()) ++group;
        s.plibs.push_back({p->Pos(), p->State(), p->Glues(), group});
        EXPECT_EQ(plate.GetPlib(p->Pos().x, p->Pos().y), p);
        // A group's own count must equal the number of listed Plibs that point to it, so plibs has
        // to contain every Plib of the plate.
        std::size_t members = 0;
        for (auto& q : plibs) members += q->Graph() == p->Graph();
        EXPECT_EQ(p->Graph()->Count(), members);
    }
    for (auto& l : lands) s.lands.push_back(int(l->State()));
    s.plate = plate.State();
    return s;
}

// Replaces the contents of both lists. They keep the pieces in a fixed order, which lets captures
// taken at different turns be compared index by index.
std::shared_ptr<IPlate> RandomPlate(std::mt19937& rng, std::vector<std::shared_ptr<IPlib>>& plibs,
                                    std::vector<std::shared_ptr<ILand>>& lands) {
    // Gives 0 to n-1, so n must be positive.
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    auto board = MakeRandomBoard(rng, {3, 4, 4, 6, 3});
    plibs = board.plibs;
    lands = board.lands;
    auto& plate = board.plate;
    int w = plate->Size().x, h = plate->Size().y;
    if (pick(4) == 0) plate->InsertProp(pick(w), pick(h), Teleport::Create("nowhere"));
    if (pick(4) == 0) plate->InsertProp(pick(w), pick(h), Exit::Create());
    return plate;
}

}  // namespace

TEST(RandomPlay, UndoRedoAndResetRestoreEveryRecordedState) {
    LogCapture quiet;
    std::mt19937 rng(20261226);
    const Int2 directions[] = {Up, Right, Down, Left};
    for (int trial = 0; trial < 150; ++trial) {
        std::vector<std::shared_ptr<IPlib>> plibs;
        std::vector<std::shared_ptr<ILand>> lands;
        auto plate = RandomPlate(rng, plibs, lands);
        Game game([](const std::string&, bool) { return nullptr; }, nullptr);
        plate->Record();
        game.EnterPlate(plate);

        // Maps each turn of the history to the state seen there, with turn 0 as the starting
        // board.
        std::map<int, BoardState> states{{0, Capture(*plate, plibs, lands)}};
        auto turn = [&] { return dynamic_cast<Cores::Recordables::RecordableObject&>(*plate).GetHistory()->Turn(); };
        // A failed ASSERT_EQ leaves just this lambda, which must return void for it. A turn with
        // no stored state makes at() throw.
        auto check = [&](const char* what, int step) {
            ASSERT_EQ(Capture(*plate, plibs, lands), states.at(turn())) << what << " trial " << trial << " step " << step;
        };
        for (int step = 0; step < 40 && game.ActivePlate(); ++step) {
            // Out of ten values, six swipe, two undo, one redoes and one resets.
            int command = int(rng() % 10);
            if (command < 6) {
                int before = turn();
                game.Swipe(directions[rng() % 4]);
                if (!game.ActivePlate()) break;  // completed or left through the exit
                if (turn() != before) {
                    // A new record replaces whatever could have been redone. With turns 0 to 5
                    // stored, an undo to 2 and a swipe to turn 3 drop 3, 4 and 5 before the new 3
                    // is written.
                    std::erase_if(states, [&](auto& entry) { return entry.first >= turn(); });
                    states[turn()] = Capture(*plate, plibs, lands);
                }
            } else if (command < 8) {
                // A swipe that moves nothing may still wake or pair; only a real step restores a record.
                bool undoable = plate->Undoable();
                game.Undo();
                if (undoable) check("undo", step);
            } else if (command < 9) {
                // Asked before the call, since Redo itself can change the answer.
                bool redoable = plate->Redoable();
                game.Redo();
                if (redoable) check("redo", step);
            } else {
                bool resetable = plate->Resetable();
                game.Reset();
                if (resetable) {
                    std::erase_if(states, [&](auto& entry) { return entry.first >= turn(); });
                    // A reset is a turn of its own whose board equals turn 0, so a reset at turn 4
                    // stores that state under 5 and can itself be undone.
                    states[turn()] = states.at(0);
                    check("reset", step);
                }
            }
        }
        if (!game.ActivePlate()) continue;
        // Walks the whole history down and up again, so turns that the random commands did not
        // revisit are compared too. Step -1 marks these sweeps in a failure message.
        while (plate->Undoable()) {
            game.Undo();
            check("undo to the start", -1);
        }
        while (plate->Redoable()) {
            game.Redo();
            check("redo to the end", -1);
        }
    }
}

// Replays random boards and swipes and folds every Plib's cell, state, group and glues into one
// number. It was taken from the engine with plain scans of every pair of groups, before the board
// grids sped those up; it changes only when a rule does.
TEST(RandomPlay, SwipesGiveTheResultsOfThePlainScans) {
    LogCapture quiet;
    std::mt19937 rng(99);
    // The standard fixes the output of mt19937 for a given seed, while its distributions may
    // differ between libraries; a plain remainder keeps the draws repeatable.
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    std::uint64_t hash = 0;
    // Multiplies first, then xors, wrapping at 64 bits, so order matters: 1 then 2 gives 1000001,
    // but 2 then 1 gives 2000007.
    auto mix = [&](std::uint64_t v) { hash = hash * 1000003u ^ v; };
    const Int2 directions[] = {Up, Right, Down, Left};
    for (int trial = 0; trial < 200; ++trial) {
        auto board = MakeRandomBoard(rng, {3, 6, 8, 7, 2});
        auto& plate = board.plate;
        auto& plibs = board.plibs;
        plate->Record();
        for (int s = 0; s < 12 && plate->State() == IPlate::EState::Active; ++s) {
            mix(plate->Swipe(directions[pick(4)]));
            plate->Record();
            for (auto& p : plibs) {
                // Gives each cell its own number as long as y stays below 31.
                mix(std::uint64_t(p->Pos().x * 31 + p->Pos().y));
                mix(std::uint64_t(p->State()));
                std::uint64_t group = 0;
                while (plibs[group]->Graph() != p->Graph()) ++group;
                mix(group);
                auto g = p->Glues();
                // Packs the four glues into one number from 0 to 15; up and right together give 9.
                mix(std::uint64_t(g.up + 2 * g.down + 4 * g.left + 8 * g.right));
            }
        }
    }
    // The value also depends on the order and number of the pick and mix calls, so adding a field
    // or moving a call changes it even when the rules stay the same.
    EXPECT_EQ(hash, 11637526255352929956u);
}
