/*
 * Passes title lookups and updates straight to the shared PuzzleDataSource instance and keeps no
 * state of its own, so what is found or replaced is decided there.
 */
#include "Storages/Repositories/PuzzleRepository.h"

#include "Storages/Repositories/DataSources/PuzzleDataSource.h"

namespace Storages::Repositories {

using DataSources::PuzzleDataSource;

std::optional<Models::Puzzle> PuzzleRepository::GetPuzzle(const std::string& story, const std::string& chapter) {
    return PuzzleDataSource::Instance().GetPuzzle(story, chapter);
}

Models::Puzzle PuzzleRepository::SetPuzzle(const std::string& story, const std::string& chapter,
                                           const std::string& title) {
    return PuzzleDataSource::Instance().SetPuzzle(story, chapter, title);
}

}  // namespace Storages::Repositories
