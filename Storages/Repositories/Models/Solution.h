#pragma once
// Whether a chapter of a story is solved.

#include <optional>
#include <string>

namespace Storages::Repositories::Models {

struct Solution {
    std::optional<std::string> Story;
    std::optional<std::string> Chapter;
    bool Completed = false;

    // "Story: s, Chapter: c, Completed: True"
    std::string ToString() const;
    bool operator==(const Solution&) const = default;
};

}  // namespace Storages::Repositories::Models
