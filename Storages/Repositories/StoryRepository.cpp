/*
 * Makes stories and finds their chapters in two sources, asking StoryFileDataSource only when
 * StoryResourceDataSource gives null. Saving goes to the file source alone.
 */
#include "Storages/Repositories/StoryRepository.h"

#include "Storages/Repositories/DataSources/StoryFileDataSource.h"
#include "Storages/Repositories/DataSources/StoryResourceDataSource.h"
#include "Storages/Repositories/Models/Story.h"

namespace Storages::Repositories {

using DataSources::StoryFileDataSource;
using DataSources::StoryResourceDataSource;

std::shared_ptr<Models::IStory> StoryRepository::LoadStory(const std::string& name) {
    return std::make_shared<Models::Story>(name);
}

Models::IStory::ChapterPtr StoryRepository::LoadChapter(const Models::IStory& story, const std::string& chapter) {
    // A built-in chapter hides a saved one with the same story and chapter names, so saving under
    // such names does not change what is loaded.
    if (auto builtIn = StoryResourceDataSource::LoadChapter(story.Name(), chapter)) return builtIn;
    return StoryFileDataSource::LoadChapter(story.Name(), chapter);
}

void StoryRepository::SaveChapter(const Models::IStory* story, const Storages::Models::IChapter* chapter) {
    StoryFileDataSource::SaveChapter(story, chapter);
}

}  // namespace Storages::Repositories
