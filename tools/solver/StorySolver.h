#pragma once
// Solves a chapter and every chapter its teleports lead to, each on its own board.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Storages/Repositories/Models/IStory.h"
#include "tools/solver/BoardSolver.h"

namespace Solver {

struct ChapterResult {
    std::string chapter;
    std::string idea;     // the chapter's first line when it is a comment, without its "# "
    int depth = 0;        // how many hubs lie above it
    bool nested = false;  // entered through a teleport, so a hub gets an exit
    BoardResult board;
};

// The sketch text of a chapter, or none when no source holds it.
using ChapterLoader = std::function<std::optional<std::string>(const std::string& chapter)>;

class StorySolver {
public:
    // The chapters of a story as the game loads them: built-in first, then saved files.
    static ChapterLoader LoaderOf(std::shared_ptr<Storages::Repositories::Models::IStory> story);

    // The chapter, then for each of its teleports (top row first, left to right) the chapter it
    // leads to with everything below it; a chapter met a second time is not solved again.
    // nested says whether the first chapter is entered through a teleport (every chapter but
    // the story's entry chapter is).
    static std::vector<ChapterResult> Solve(const ChapterLoader& load, const std::string& chapter, bool nested,
                                            std::size_t stateCap = BoardSolver::DefaultStateCap);
};

}  // namespace Solver
