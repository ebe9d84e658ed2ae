/*
 * Checks the solver that searches for the shortest swipe routes on boards written as text. Its
 * routes are replayed on the game's own board model, and their length is checked by trying every
 * shorter sequence. Other tests cover the number of states visited, the reasons a board stays
 * unsolved, hubs with teleports, and a whole story in which teleports lead from chapter to
 * chapter.
 */
#include "tools/solver/BoardSolver.h"

#include <gtest/gtest.h>

#include <map>

#include "Cores/Models/IPlate.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "tests/Support/LogCapture.h"
#include "tools/solver/StorySolver.h"

namespace {

using Cores::Models::IPlate;
using Solver::BoardSolver;
using Solver::Route;
using Storages::Repositories::Sketches::SketchEx;

// y grows upwards, so the top row of a sketch has the highest y: in the hub with four rows below,
// it is y = 3.
constexpr Int2 Up{0, 1};
constexpr Int2 Right{1, 0};
constexpr Int2 Down{0, -1};
constexpr Int2 Left{-1, 0};
constexpr Int2 Directions[] = {Up, Right, Down, Left};

class BoardSolverTest : public ::testing::Test {
protected:
    TestSupport::LogCapture mLog;  // every swipe logs a line

    // Plays the swipes on a fresh board; true when the last one completes it.
    static bool Completes(const std::string& sketch, const Route& route) {
        auto plate = SketchEx::ToPlate(sketch);
        plate->Record();
        for (Int2 direction : route) {
            // The board was completed before the last swipe, so a route with swipes to spare does
            // not pass.
            if (plate->State() == IPlate::EState::Completed) return false;
            plate->Swipe(direction);
            plate->Record();
        }
        return plate->State() == IPlate::EState::Completed;
    }
    // Whether some sequence of at most length swipes completes the board, by trying them all.
    static bool SomeRouteCompletes(const std::string& sketch, Route& prefix, std::size_t length) {
        // The empty prefix is skipped, since the board as it stands before a swipe does not count
        // as a solution. The search grows fast: up to length 5 there are 4 + 16 + 64 + 256 + 1024
        // = 1364 sequences, each replayed from the start, so the boards must have short solutions.
        if (!prefix.empty() && Completes(sketch, prefix)) return true;
        if (prefix.size() == length) return false;
        for (Int2 direction : Directions) {
            prefix.push_back(direction);
            bool found = SomeRouteCompletes(sketch, prefix, length);
            // The swipe is removed before found is checked, so the shared prefix comes back
            // unchanged on both paths.
            prefix.pop_back();
            if (found) return true;
        }
        return false;
    }
};

TEST_F(BoardSolverTest, FindsAShortestCompletingRoute) {
    // Cells stand at the odd columns and rows of the text, with the borders between them at the
    // even ones. The row ".A.0.a." thus has three cells: the piece A, an empty one and the land a.
    const std::string boards[] = {
        // one piece, two cells from its land
        ".......\n"
        ".A.0.a.\n"
        ".......\n",
        // two pieces of one fruit that must meet in the right order; touching too early merges them sideways
        ".......\n"
        ".A.0.0.\n"
        ".......\n"
        ".0.0.A.\n"
        ".......\n"
        ".0.a.0.\n"
        ".......\n"
        ".0.a.0.\n"
        ".......\n",
        // a sleeping piece pushed onto its land, the pusher then onto its own
        ".........\n"
        ".A.Y.0.b.\n"
        ".........\n"
        ".0.0.0.a.\n"
        ".........\n"
        "\n"
        "Y SB\n",
    };
    for (const std::string& board : boards) {
        Solver::BoardResult result = BoardSolver::Solve(board, false);
        // ASSERT stops the test here, because the route is dereferenced below.
        ASSERT_TRUE(result.solution) << board;
        EXPECT_TRUE(result.Solved());
        EXPECT_FALSE(result.hub);
        EXPECT_FALSE(result.capped);
        EXPECT_GT(result.states, 0u);
        EXPECT_TRUE(Completes(board, *result.solution)) << board << Solver::RouteText(*result.solution);
        Route prefix;
        // No route that is one swipe shorter, or less, may complete the board, which proves the
        // result is a shortest one. The length is unsigned, so the subtraction relies on a route
        // of at least one swipe.
        EXPECT_FALSE(SomeRouteCompletes(board, prefix, result.solution->size() - 1)) << board;
    }
}

TEST_F(BoardSolverTest, CountsTheStatesOfASmallBoard) {
    // The piece stands on (0, 0) or (1, 0); its next swipe right completes the board.
    Solver::BoardResult result = BoardSolver::Solve(".......\n.A.0.a.\n.......\n", false);
    EXPECT_EQ(result.solution, (Route{Right, Right}));
    // The completed board is not counted as a state, only the two from which the search goes on.
    EXPECT_EQ(result.states, 2u);
    EXPECT_EQ(Solver::RouteText({Up, Right, Down, Left}), "URDL");
}

TEST_F(BoardSolverTest, ReportsWhatIsNotSolved) {
    struct Case {
        const char* name;
        std::string sketch;
        std::size_t cap;
        bool capped;
        std::size_t states;
        const char* error;
    };
    // The walled piece cannot move, so there is one state. Without a land the piece can stand on
    // each of three cells, which gives three states and no end. The cap of 3 stops the search on a
    // board of twelve cells, and only that case reports capped. The unreadable row has four
    // columns, an even number, so no state is reached at all.
    const Case cases[] = {
        {"walled in", ".......\n.A.#.a.\n.......\n", 100, false, 1, ""},
        {"no land", ".......\n.A.0.0.\n.......\n", 100, false, 3, ""},
        {"state cap", ".........\n.A.0.0.0.\n.........\n.0.0.0.0.\n.........\n.0.0.0.a.\n.........\n", 3, true, 3, ""},
        {"unreadable", "....\n", 100, false, 0, "the sketch does not read: Map is not odd columns/rows."},
        {"land covered from the start", ".......\n.A.0.R.\n.......\n\nR Yb\n\nY SB\n", 100, false, 1,
         "a swipe that moves nothing changes the board (a land is covered from the start)"},
    };
    for (const Case& c : cases) {
        Solver::BoardResult result = BoardSolver::Solve(c.sketch, false, c.cap);
        EXPECT_FALSE(result.solution) << c.name;
        // Solved() is false for a full search without a result just as for a capped or failed one;
        // capped and error tell them apart.
        EXPECT_FALSE(result.Solved()) << c.name;
        EXPECT_EQ(result.capped, c.capped) << c.name;
        EXPECT_EQ(result.states, c.states) << c.name;
        EXPECT_EQ(result.error, c.error) << c.name;
    }
}

TEST_F(BoardSolverTest, HubReachesEveryTeleportAndItsExit) {
    // The exit comes on the piece's first cell; the teleport below the blocks is out of reach.
    const std::string hub =
        ".......\n"
        ".T.A.T.\n"
        ".......\n"
        ".0.0.0.\n"
        ".......\n"
        ".#.#.#.\n"
        ".......\n"
        ".0.T.0.\n"
        ".......\n"
        "\n"
        "T left\n"
        "T right\n"
        "T walled\n";
    Solver::BoardResult root = BoardSolver::Solve(hub, false);
    EXPECT_TRUE(root.hub);
    EXPECT_FALSE(root.hasExit);
    // The T lines under the board name the teleports in reading order, so "left" belongs to the
    // one at the top left.
    ASSERT_EQ(root.teleports.size(), 3u);
    EXPECT_EQ(root.teleports[0].chapter, "left");
    EXPECT_EQ(root.teleports[0].cell, (Int2{0, 3}));
    EXPECT_EQ(root.teleports[0].route, (Route{Left}));
    EXPECT_EQ(root.teleports[1].chapter, "right");
    EXPECT_EQ(root.teleports[1].route, (Route{Right}));
    EXPECT_EQ(root.teleports[2].chapter, "walled");
    EXPECT_FALSE(root.teleports[2].route);
    // One teleport out of reach is enough to leave the hub unsolved, though the other two have
    // routes.
    EXPECT_FALSE(root.Solved());
    EXPECT_FALSE(root.capped);

    Solver::BoardResult nested = BoardSolver::Solve(hub, true);
    EXPECT_TRUE(nested.hasExit);
    // The exit is on the cell where the piece starts, so the piece has to leave that cell and
    // return. Down and Up does it in two swipes, while Left and Right lead onto teleports.
    EXPECT_EQ(nested.exit, (Route{Down, Up}));
}

TEST_F(BoardSolverTest, StorySolvesEveryChapterItsTeleportsLeadTo) {
    // The main chapter leads to "world" and to "gone", which has no entry. The world leads to
    // "level" twice.
    const std::map<std::string, std::string> story = {
        {"main", "# The hub.\n.......\n.T.A.T.\n.......\n.0.0.0.\n.......\n\nT world\nT gone\n"},
        {"world", "# A hub inside.\n.......\n.T.A.T.\n.......\n.0.0.0.\n.......\n\nT level\nT level\n"},
        {"level", "# One swipe.\n.....\n.A.a.\n.....\n"},
    };
    auto load = [&](const std::string& chapter) -> std::optional<std::string> {
        auto found = story.find(chapter);
        // An empty result stands for a missing chapter, which the story solver turns into an entry
        // with an error instead of stopping.
        if (found == story.end()) return std::nullopt;
        return found->second;
    };
    auto results = Solver::StorySolver::Solve(load, "main", false);
    // The order is depth first: "level", found through "world", comes before "gone", the second
    // teleport of "main".
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].chapter, "main");
    // The idea is the sketch's leading comment line without its "# ".
    EXPECT_EQ(results[0].idea, "The hub.");
    EXPECT_FALSE(results[0].nested);
    EXPECT_FALSE(results[0].board.hasExit);
    EXPECT_EQ(results[1].chapter, "world");
    EXPECT_EQ(results[1].depth, 1);
    EXPECT_TRUE(results[1].nested);
    // A hub reached from another hub gets an exit, while the starting hub above has none.
    EXPECT_TRUE(results[1].board.hasExit);
    EXPECT_TRUE(results[1].board.Solved());
    EXPECT_EQ(results[2].chapter, "level");  // met twice, solved once
    EXPECT_EQ(results[2].depth, 2);
    EXPECT_EQ(results[2].board.solution, (Route{Right}));
    EXPECT_EQ(results[3].chapter, "gone");
    EXPECT_EQ(results[3].board.error, "no such chapter");
    EXPECT_FALSE(results[3].board.Solved());
}

}  // namespace
