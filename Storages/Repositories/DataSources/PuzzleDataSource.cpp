/*
 * Keeps a puzzle's title in a single row whose key merges story and chapter. Both methods build
 * that key the same way, so a title set for a pair is found again by the same pair.
 */
#include "Storages/Repositories/DataSources/PuzzleDataSource.h"

#include "Storages/Repositories/Databases/DatabaseClient.h"
#include "Storages/Repositories/Utils/PrimaryKeyUtil.h"

namespace Storages::Repositories::DataSources {

using Databases::DatabaseClient;
using Utils::PrimaryKeyUtil;

PuzzleDataSource& PuzzleDataSource::Instance() {
    static PuzzleDataSource sInstance;
    return sInstance;
}

std::optional<Models::Puzzle> PuzzleDataSource::GetPuzzle(const std::string& story, const std::string& chapter) {
    std::string key = PrimaryKeyUtil::MergeStoryChapter(story, chapter);
    // The fallback holds a puzzle without a title, while a missing row gives an empty optional, so
    // the caller can tell "cannot be read" from "not stored".
    return DatabaseClient::ReadOr(std::optional(Models::Puzzle(story, chapter, std::nullopt)), [&] {
        auto row = DatabaseClient::PuzzleDao().Get(key);
        if (!row) return std::optional<Models::Puzzle>();
        auto [storedStory, storedChapter] = PrimaryKeyUtil::SplitStoryChapter(row->StoryChapter);
        return std::optional(Models::Puzzle(std::move(storedStory), std::move(storedChapter), std::move(row->Title)));
    });
}

Models::Puzzle PuzzleDataSource::SetPuzzle(const std::string& story, const std::string& chapter,
                                           const std::string& title) {
    std::string key = PrimaryKeyUtil::MergeStoryChapter(story, chapter);
    DatabaseClient::PuzzleDao().Update({key, title});
    // Built from the arguments; the row is not read back.
    return Models::Puzzle(story, chapter, title);
}

}  // namespace Storages::Repositories::DataSources
