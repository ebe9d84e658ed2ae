/*
 * Forwards both calls to the shared SolutionDataSource instance, keyed by story and chapter;
 * PlateEx reads teleport targets through here and records a finished board.
 */
#include "Storages/Repositories/SolutionRepository.h"

#include "Storages/Repositories/DataSources/SolutionDataSource.h"

namespace Storages::Repositories {

using DataSources::SolutionDataSource;

Models::Solution SolutionRepository::GetSolution(const std::string& story, const std::string& chapter) {
    return SolutionDataSource::Instance().GetSolution(story, chapter);
}

void SolutionRepository::SetSolutionCompleted(const std::string& story, const std::string& chapter) {
    SolutionDataSource::Instance().SetSolutionCompleted(story, chapter);
}

}  // namespace Storages::Repositories
