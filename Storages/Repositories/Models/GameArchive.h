#pragma once
// The story being played and the route of chapters from its entry chapter to the current one.

#include <string>
#include <vector>

namespace Storages::Repositories::Models {

struct GameArchive {
    std::string story;
    std::vector<std::string> chapterRoute;

    // The story "official" with the route "main".
    static GameArchive Default();

    // "story: " + story + ", chapterRoute: " + the route joined with ", "
    std::string ToString() const;
    bool operator==(const GameArchive&) const = default;
};

}  // namespace Storages::Repositories::Models
