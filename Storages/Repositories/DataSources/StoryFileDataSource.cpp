#include "Storages/Repositories/DataSources/StoryFileDataSource.h"

#include <fmt/format.h>

#include "Platform/Base/Debug.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/DataFolder.h"
#include "Platform/Files/RegularFile.h"
#include "Platform/Files/SafeName.h"
#include "Platform/Files/TextFile.h"
#include "Storages/Models/Chapter.h"
#include "Storages/Repositories/Sketches/SketchLimits.h"
#include "TovikCores/Tools/Errors.h"
#include "TovikCores/Tools/Log.h"

namespace Storages::Repositories::DataSources {

using Platform::Files::IsSinglePathComponent;
using TovikCores::Tools::Log;

std::optional<std::filesystem::path> StoryFileDataSource::ChapterPath(const std::string& story,
                                                                      const std::string& chapter) {
    std::string fileName = chapter + std::string(ChapterExtension);
    if (!IsSinglePathComponent(story) || !IsSinglePathComponent(chapter) || !IsSinglePathComponent(fileName)) {
        return std::nullopt;
    }
    return Platform::Files::DataFolder() / StoryFolder / story / fileName;
}

std::shared_ptr<const Storages::Models::IChapter> StoryFileDataSource::LoadChapter(const std::string& story,
                                                                                  const std::string& chapter) {
    using Sketches::SketchLimits;
    auto path = ChapterPath(story, chapter);
    auto file = path ? Platform::Files::RegularFile::Open(*path) : std::nullopt;
    if (!file) return nullptr;
    Log::N("Load sketch from " + path->string());
    SketchLimits::CheckTextBytes(file->ReportedSize());
    // A file may hold more than it reports (those in /proc report nothing): at most one byte past
    // the limit is read.
    std::string bytes = file->Read(SketchLimits::MaxTextBytes + 1);
    if (bytes.size() > SketchLimits::MaxTextBytes) {
        throw TovikCores::Tools::InvalidDataError(
            fmt::format("Level text is too large: more than {} bytes.", SketchLimits::MaxTextBytes));
    }
    return std::make_shared<Storages::Models::Chapter>(chapter, Platform::Files::DecodeText(bytes));
}

void StoryFileDataSource::SaveChapter(const Models::IStory* story, const Storages::Models::IChapter* chapter) {
    auto path = story && chapter ? ChapterPath(story->Name(), chapter->Name()) : std::nullopt;
    if (!path || chapter->Sketch().empty()) {
        Log::N("SaveChapter fail. because story/chapter/sketch is null or empty.");
        return;
    }
    std::filesystem::create_directories(path->parent_path());
    if (std::filesystem::exists(*path)) Platform::Debug::Log("chapterPath already exists.");
    Log::N("Save chapter into " + path->string());
    Platform::Files::ReplaceFile(*path, "\xEF\xBB\xBF" + chapter->Sketch() + "\n");
}

}  // namespace Storages::Repositories::DataSources
