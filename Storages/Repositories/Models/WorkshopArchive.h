#pragma once
// The level editor's story, chapter and working sketch.

#include <string>

namespace Storages::Repositories::Models {

struct WorkshopArchive {
    std::string story;
    std::string chapter;
    std::string sketch;

    // "my_story", "my_chapter" and a blank 5 by 5 board of normal floors (line ends "\r\n").
    static WorkshopArchive Default();
    bool operator==(const WorkshopArchive&) const = default;
};

}  // namespace Storages::Repositories::Models
