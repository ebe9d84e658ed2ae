/*
 * Builds the starting sketch as 11 rows of 11 characters, since 5 tiles need 2 * 5 + 1 gap cells a
 * side.
 */
#include "Storages/Repositories/Models/WorkshopArchive.h"

namespace Storages::Repositories::Models {

WorkshopArchive WorkshopArchive::Default() {
    std::string sketch = "\r\n";
    for (int row = 0; row < 11; ++row) sketch += row % 2 == 0 ? "...........\r\n" : ".0.0.0.0.0.\r\n";
    return {"my_story", "my_chapter", sketch};
}

}  // namespace Storages::Repositories::Models
