/*
 * Joins a story and a chapter into one key and takes such a key apart again; parts are not
 * escaped, so one that holds the separator yields a key that will not split.
 */
#include "Storages/Repositories/Utils/PrimaryKeyUtil.h"

namespace Storages::Repositories::Utils {

std::string PrimaryKeyUtil::MergeStoryChapter(const std::optional<std::string>& story,
                                              const std::optional<std::string>& chapter) {
    return story.value_or("") + SeparatorStoryChapter + chapter.value_or("");
}

std::pair<std::optional<std::string>, std::optional<std::string>> PrimaryKeyUtil::SplitStoryChapter(
    const std::optional<std::string>& key) {
    if (!key || key->empty()) return {};
    auto at = key->find(SeparatorStoryChapter);
    // A second separator leaves the split point unclear: "a|b|c" gives no parts, while "a|" gives
    // "a" and an empty chapter.
    if (at == std::string::npos || key->find(SeparatorStoryChapter, at + 1) != std::string::npos) return {};
    return {key->substr(0, at), key->substr(at + 1)};
}

}  // namespace Storages::Repositories::Utils
