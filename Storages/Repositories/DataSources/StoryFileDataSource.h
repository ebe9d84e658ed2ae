#pragma once
// Chapters saved as files: <data folder>/Stories/<story>/<chapter>.txt, UTF-8 with a
// byte-order mark. A save replaces the file atomically, so a failed save keeps the old one.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Storages/Models/IChapter.h"
#include "Storages/Repositories/Models/IStory.h"

namespace Storages::Repositories::DataSources {

class StoryFileDataSource {
public:
    static constexpr std::string_view StoryFolder = "Stories";
    static constexpr std::string_view ChapterExtension = ".txt";
    static constexpr std::string_view ChapterPattern = "*.txt";

    // None when the folder, the file or a safe name is missing. Read errors are thrown
    // (std::system_error), also for a file that is not a regular file, and so is InvalidDataError
    // for a file above SketchLimits::MaxTextBytes: refused before it is read when its size says
    // so, and read no further than one byte past the limit whatever its size says.
    static std::shared_ptr<const Storages::Models::IChapter> LoadChapter(const std::string& story,
                                                                         const std::string& chapter);
    // Logs and writes nothing for a missing story or chapter, an empty sketch or a name that is
    // not a safe single path component (an empty one is not): the information line, then a
    // warning that names the reason. Write errors are thrown (std::system_error) with the old
    // file intact.
    static void SaveChapter(const Models::IStory* story, const Storages::Models::IChapter* chapter);

private:
    // Why the story and chapter names name no chapter file, as "the chapter name holds a path
    // separator"; empty when they name one.
    static std::string NameFault(const std::string& story, const std::string& chapter);
    // The chapter file of safe names.
    static std::filesystem::path ChapterPath(const std::string& story, const std::string& chapter);
};

}  // namespace Storages::Repositories::DataSources
