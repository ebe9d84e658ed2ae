#pragma once
// Chapters of the stories built into the game.

#include <memory>
#include <string>
#include <string_view>

#include "Storages/Models/IChapter.h"

namespace Storages::Repositories::DataSources {

class StoryResourceDataSource {
public:
    static constexpr std::string_view StoryFolder = "Stories";

    // The resource "Stories/<story>/<chapter>", or none (also for a name that is not
    // a single path component).
    static std::shared_ptr<const Storages::Models::IChapter> LoadChapter(const std::string& story,
                                                                         const std::string& chapter);
};

}  // namespace Storages::Repositories::DataSources
