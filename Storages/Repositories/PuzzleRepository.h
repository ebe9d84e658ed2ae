#pragma once
// Puzzle titles of the chapters the player has reached.

#include <optional>
#include <string>

#include "Storages/Repositories/Models/Puzzle.h"

namespace Storages::Repositories {

class PuzzleRepository {
public:
    static std::optional<Models::Puzzle> GetPuzzle(const std::string& story, const std::string& chapter);
    // Stores the title, replacing an earlier one; the puzzle made from the arguments.
    static Models::Puzzle SetPuzzle(const std::string& story, const std::string& chapter, const std::string& title);
};

}  // namespace Storages::Repositories
