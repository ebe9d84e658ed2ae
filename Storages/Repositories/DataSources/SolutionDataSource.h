#pragma once
// Solved chapters as SolutionTable rows.

#include <string>

#include "Storages/Repositories/Models/Solution.h"

namespace Storages::Repositories::DataSources {

class SolutionDataSource {
public:
    static SolutionDataSource& Instance();

    // Without a row (or while it cannot be read): story and chapter none, not completed.
    Models::Solution GetSolution(const std::string& story, const std::string& chapter);
    void SetSolutionCompleted(const std::string& story, const std::string& chapter);
};

}  // namespace Storages::Repositories::DataSources
