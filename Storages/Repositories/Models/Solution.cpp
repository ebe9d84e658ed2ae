/*
 * Formats a solution as one line of text.
 */
#include "Storages/Repositories/Models/Solution.h"

#include <fmt/format.h>

namespace Storages::Repositories::Models {

std::string Solution::ToString() const {
    // A missing story or chapter prints as empty text, just like an empty one.
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}", "Story", Story.value_or(""), "Chapter", Chapter.value_or(""),
                       "Completed", Completed ? "True" : "False");
}

}  // namespace Storages::Repositories::Models
