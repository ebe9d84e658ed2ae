/*
 * Caches a story's chapters by name and asks the generator only for names not yet cached.
 */
#include "Storages/Repositories/Models/Story.h"

#include "TovikCores/Tools/Errors.h"

namespace Storages::Repositories::Models {

void Story::AddChapter(ChapterPtr chapter) {
    if (!chapter) throw TovikCores::Tools::ArgumentNullError("chapter");
    // Copied before the pointer is moved into the map.
    const std::string name = chapter->Name();
    mChapters.insert_or_assign(name, std::move(chapter));
}

IStory::ChapterPtr Story::GetChapter(const std::string& name, const Generator& generator) {
    if (auto found = mChapters.find(name); found != mChapters.end()) return found->second;
    if (!generator) throw TovikCores::Tools::InvalidOperationError("generator is null.");
    ChapterPtr chapter = generator(*this, name);
    // A null result is cached as well, so the generator is not asked again; AddChapter can still
    // replace it.
    mChapters.emplace(name, chapter);
    return chapter;
}

}  // namespace Storages::Repositories::Models
