#pragma once
// Row keys of a story and a chapter: story + "|" + chapter.

#include <optional>
#include <string>
#include <utility>

namespace Storages::Repositories::Utils {

class PrimaryKeyUtil {
public:
    static constexpr char SeparatorStoryChapter = '|';

    // A missing part counts as empty.
    static std::string MergeStoryChapter(const std::optional<std::string>& story,
                                         const std::optional<std::string>& chapter);
    // (story, chapter) when the key has exactly two parts, else (none, none).
    static std::pair<std::optional<std::string>, std::optional<std::string>> SplitStoryChapter(
        const std::optional<std::string>& key);
};

}  // namespace Storages::Repositories::Utils
