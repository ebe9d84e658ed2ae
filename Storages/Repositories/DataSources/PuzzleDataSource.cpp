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
    auto row = DatabaseClient::PuzzleDao().Get(PrimaryKeyUtil::MergeStoryChapter(story, chapter));
    if (!row) return std::nullopt;
    auto [storedStory, storedChapter] = PrimaryKeyUtil::SplitStoryChapter(row->StoryChapter);
    return Models::Puzzle(std::move(storedStory), std::move(storedChapter), std::move(row->Title));
}

Models::Puzzle PuzzleDataSource::SetPuzzle(const std::string& story, const std::string& chapter,
                                           const std::string& title) {
    DatabaseClient::PuzzleDao().Update({PrimaryKeyUtil::MergeStoryChapter(story, chapter), title});
    return Models::Puzzle(story, chapter, title);
}

}  // namespace Storages::Repositories::DataSources
