#pragma once
// Puzzle titles as PuzzleTable rows.

#include <optional>
#include <string>

#include "Storages/Repositories/Models/Puzzle.h"

namespace Storages::Repositories::DataSources {

class PuzzleDataSource {
public:
    static PuzzleDataSource& Instance();

    // Story and chapter come from the stored key; none when there is no row. While another copy
    // of the game holds the database and the title is not known, a puzzle of the arguments
    // without a title: the caller then stores no title over the one it cannot see.
    std::optional<Models::Puzzle> GetPuzzle(const std::string& story, const std::string& chapter);
    Models::Puzzle SetPuzzle(const std::string& story, const std::string& chapter, const std::string& title);
};

}  // namespace Storages::Repositories::DataSources
