/*
 * Finds a built-in chapter by its resource path and wraps the text in a Chapter that bears the
 * requested name.
 */
#include "Storages/Repositories/DataSources/StoryResourceDataSource.h"

#include "Platform/Files/SafeName.h"
#include "Platform/Files/TextResources.h"
#include "Storages/Models/Chapter.h"

namespace Storages::Repositories::DataSources {

std::shared_ptr<const Storages::Models::IChapter> StoryResourceDataSource::LoadChapter(const std::string& story,
                                                                                      const std::string& chapter) {
    // Checked before the names are joined with "/", so that neither can add a level to the path.
    // Story "a" and chapter "b" give "Stories/a/b", without an extension.
    if (!Platform::Files::IsSinglePathComponent(story) || !Platform::Files::IsSinglePathComponent(chapter)) {
        return nullptr;
    }
    auto text = Platform::Files::LoadTextResource(std::string(StoryFolder) + "/" + story + "/" + chapter);
    if (!text) return nullptr;
    return std::make_shared<Storages::Models::Chapter>(chapter, std::move(*text));
}

}  // namespace Storages::Repositories::DataSources
