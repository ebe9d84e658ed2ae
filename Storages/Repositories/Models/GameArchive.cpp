/*
 * Builds the starting archive and a one-line text of an archive.
 */
#include "Storages/Repositories/Models/GameArchive.h"

namespace Storages::Repositories::Models {

GameArchive GameArchive::Default() { return {"official", {"main"}}; }

// The default gives "story: official, chapterRoute: main"; an empty route leaves nothing after the
// label.
std::string GameArchive::ToString() const {
    std::string text = "story: " + story + ", chapterRoute: ";
    for (std::size_t i = 0; i < chapterRoute.size(); ++i) {
        if (i > 0) text += ", ";
        text += chapterRoute[i];
    }
    return text;
}

}  // namespace Storages::Repositories::Models
