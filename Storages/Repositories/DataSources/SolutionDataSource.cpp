/*
 * Records which chapters are completed, one row for each merged story-chapter key. The flag passes
 * through SqlEx both ways, as the table holds it as an integer.
 */
#include "Storages/Repositories/DataSources/SolutionDataSource.h"

#include "Storages/Repositories/Databases/DatabaseClient.h"
#include "Storages/Repositories/Utils/PrimaryKeyUtil.h"
#include "Storages/Repositories/Utils/SqlEx.h"

namespace Storages::Repositories::DataSources {

using Databases::DatabaseClient;
using Utils::PrimaryKeyUtil;
using Utils::SqlEx;

SolutionDataSource& SolutionDataSource::Instance() {
    static SolutionDataSource sInstance;
    return sInstance;
}

Models::Solution SolutionDataSource::GetSolution(const std::string& story, const std::string& chapter) {
    std::string key = PrimaryKeyUtil::MergeStoryChapter(story, chapter);
    return DatabaseClient::ReadOr(Models::Solution(), [&] {
        auto row = DatabaseClient::SolutionDao().Get(key);
        // Equal to the fallback above, so a caller cannot tell a missing row from an unreadable
        // database; both count as not completed.
        if (!row) return Models::Solution();
        auto [storedStory, storedChapter] = PrimaryKeyUtil::SplitStoryChapter(row->StoryChapter);
        return Models::Solution{std::move(storedStory), std::move(storedChapter), SqlEx::SqlInt2Bool(row->Completed)};
    });
}

void SolutionDataSource::SetSolutionCompleted(const std::string& story, const std::string& chapter) {
    std::string key = PrimaryKeyUtil::MergeStoryChapter(story, chapter);
    // Update replaces a row with the same key, so completing a chapter twice leaves one row.
    // Nothing here sets the flag back to false.
    DatabaseClient::SolutionDao().Update({key, SqlEx::Bool2SqlInt(true)});
}

}  // namespace Storages::Repositories::DataSources
