/*
 * Static access to chapter completion, usable without an object.
 */
#pragma once
// Which chapters are solved.

#include <string>

#include "Storages/Repositories/Models/Solution.h"

namespace Storages::Repositories {

class SolutionRepository {
public:
    // Gives a Solution, not an optional, so callers read Completed directly.
    static Models::Solution GetSolution(const std::string& story, const std::string& chapter);
    static void SetSolutionCompleted(const std::string& story, const std::string& chapter);
};

}  // namespace Storages::Repositories
