#pragma once
// Breadth-first search over swipe sequences on a playable board, through the board's own
// swipe engine and undo history.
//
// A board without teleports is solved by a route of swipes that completes it. A board with
// teleports is never completed by play: the search finds, for each teleport, the shortest route
// that brings an awake Plib onto it, and the shortest route onto the exit when the board has one.
// A swipe that completes the board, or brings an awake Plib onto an exit or a teleport, leaves
// the board in the game, so the search goes on from none of them: every route it reports
// reaches its goal with its last swipe and triggers nothing before.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Math.h"

namespace Solver {

using Route = std::vector<Int2>;

struct TeleportGoal {
    std::string chapter;
    Int2 cell{};
    std::optional<Route> route;  // none when no awake Plib can reach the teleport
};

struct BoardResult {
    bool hub = false;              // the board holds teleports
    std::optional<Route> solution;  // a board without teleports: the shortest completing route
    std::vector<TeleportGoal> teleports;  // a hub: its teleports, top row first, left to right
    bool hasExit = false;
    std::optional<Route> exit;     // the shortest route onto the exit, when there is one
    std::size_t states = 0;        // distinct board states reached
    bool capped = false;           // the search stopped at the state cap before it was done
    std::string error;             // why the board could not be searched; empty when it was

    // Every goal of the board was reached: its completion, or every teleport (and the exit).
    bool Solved() const;
};

class BoardSolver {
public:
    static constexpr std::size_t DefaultStateCap = 200000;

    // Reads the sketch and searches its board; withExit gives a board with teleports an exit,
    // as the game does for every board it enters through a teleport. A sketch that cannot be
    // read gives a result with the reader's error.
    static BoardResult Solve(std::string_view sketch, bool withExit, std::size_t stateCap = DefaultStateCap);
};

// A route as letters: U, R, D, L.
std::string RouteText(const Route& route);

}  // namespace Solver
