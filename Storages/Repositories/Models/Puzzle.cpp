/*
 * Derives a child puzzle's title from its parent's.
 */
#include "Storages/Repositories/Models/Puzzle.h"

namespace Storages::Repositories::Models {

std::string Puzzle::CreateChildTitle(int index) const {
    // Widened before adding, so the largest int cannot overflow; index 0 gives "1".
    std::string number = std::to_string(static_cast<long long>(index) + 1);
    if (!Title || Title->empty()) return number;
    return *Title + std::string(Delimiter) + number;
}

}  // namespace Storages::Repositories::Models
