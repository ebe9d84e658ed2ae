#pragma once
// Stories and their chapters: built-in chapters first, saved chapter files second.

#include <memory>
#include <string>

#include "Storages/Repositories/Models/IStory.h"

namespace Storages::Repositories {

class StoryRepository {
public:
    // A story that reads nothing until its chapters are asked for.
    static std::shared_ptr<Models::IStory> LoadStory(const std::string& name);
    // The built-in chapter, else the saved file, else none; fits IStory::Generator.
    static Models::IStory::ChapterPtr LoadChapter(const Models::IStory& story, const std::string& chapter);
    static void SaveChapter(const Models::IStory* story, const Storages::Models::IChapter* chapter);
};

}  // namespace Storages::Repositories
