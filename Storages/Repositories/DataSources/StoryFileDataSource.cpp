/*
 * Loads and saves chapters as text files under the data folder. Both directions first pass the
 * names through NameFault and only then build the path with ChapterPath. A load limits the size
 * twice, before and after reading; a save collects one reason for refusal and either logs it or
 * replaces the file.
 */
#include "Storages/Repositories/DataSources/StoryFileDataSource.h"

#include <string_view>
#include <utility>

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

using TovikCores::Tools::Log;

// Returns the first fault in the order story, chapter, file name, so a bad story name hides a bad
// chapter name.
std::string StoryFileDataSource::NameFault(const std::string& story, const std::string& chapter) {
    // The chapter's name alone first: an empty one passes with its extension.
    const std::pair<std::string_view, std::string> names[] = {
        {"story name", story}, {"chapter name", chapter}, {"chapter's file name", chapter + std::string(ChapterExtension)}};
    for (const auto& [what, name] : names) {
        if (auto fault = Platform::Files::PathComponentFault(name); !fault.empty()) return fmt::format("the {} {}", what, fault);
    }
    return {};
}

// Call it only with names that NameFault accepts: joining an absolute path would discard the data
// folder before it. Story "s" and chapter "c" give Stories/s/c.txt in that folder.
std::filesystem::path StoryFileDataSource::ChapterPath(const std::string& story, const std::string& chapter) {
    return Platform::Files::DataFolder() / StoryFolder / story / (chapter + std::string(ChapterExtension));
}

std::shared_ptr<const Storages::Models::IChapter> StoryFileDataSource::LoadChapter(const std::string& story,
                                                                                  const std::string& chapter) {
    using Sketches::SketchLimits;
    // A bad name counts as a missing chapter, not as an error.
    if (!NameFault(story, chapter).empty()) return nullptr;
    auto path = ChapterPath(story, chapter);
    auto file = Platform::Files::RegularFile::Open(path);
    if (!file) return nullptr;
    Log::N("Load sketch from " + path.string());
    // Tested before the read, so a file that reports too large a size is refused without loading
    // its bytes.
    SketchLimits::CheckTextBytes(file->ReportedSize());
    // A file may hold more than it reports (those in /proc report nothing): at most one byte past
    // the limit is read.
    std::string bytes = file->Read(SketchLimits::MaxTextBytes + 1);
    // The one extra byte tells a full file from an oversized one: exactly MaxTextBytes bytes pass,
    // one more throws.
    if (bytes.size() > SketchLimits::MaxTextBytes) {
        throw TovikCores::Tools::InvalidDataError(
            fmt::format("Level text is too large: more than {} bytes.", SketchLimits::MaxTextBytes));
    }
    return std::make_shared<Storages::Models::Chapter>(chapter, Platform::Files::DecodeText(bytes));
}

void StoryFileDataSource::SaveChapter(const Models::IStory* story, const Storages::Models::IChapter* chapter) {
    // The order matters: both pointers are tested before NameFault's arguments dereference them,
    // and the sketch is looked at below only when no refusal was found.
    std::string refusal = !story     ? "there is no story"
                          : !chapter ? "there is no chapter"
                                     : NameFault(story->Name(), chapter->Name());
    if (refusal.empty() && chapter->Sketch().empty()) refusal = "the sketch is empty";
    if (!refusal.empty()) {
        Log::N("SaveChapter fail. because story/chapter/sketch is null or empty.");
        Log::W("The chapter is not saved: " + refusal + ".");
        return;
    }
    auto path = ChapterPath(story->Name(), chapter->Name());
    std::filesystem::create_directories(path.parent_path());
    // An existing chapter is only logged; the save goes on and replaces it.
    if (std::filesystem::exists(path)) Platform::Debug::Log("chapterPath already exists.");
    Log::N("Save chapter into " + path.string());
    // The byte-order mark and a final line feed are added here, so the sketch "ab" becomes 3 + 2 +
    // 1 = 6 bytes.
    Platform::Files::ReplaceFile(path, "\xEF\xBB\xBF" + chapter->Sketch() + "\n");
}

}  // namespace Storages::Repositories::DataSources
