/*
 * Ties a board to the stored solutions of its story. BindCache copies the completion of each
 * teleport's chapter onto the teleport, while CheckCompleted tests the board and records its own
 * chapter as solved.
 */
#include "Storages/Repositories/Utils/PlateEx.h"

#include "Cores/Models/ILand.h"
#include "Storages/Repositories/SolutionRepository.h"
#include "TovikCores/Tools/Errors.h"

namespace Storages::Repositories::Utils {

using namespace Cores::Models;

namespace {

IPlate& Required(IPlate* plate) {
    if (!plate) throw TovikCores::Tools::InvalidDataError();
    return *plate;
}

}  // namespace

void PlateEx::BindCache(IPlate* plate, const Models::IStory& story) {
    for (const auto& prop : *Required(plate).Props()) {
        if (auto teleport = std::dynamic_pointer_cast<ITeleport>(prop)) {
            teleport->Completed(SolutionRepository::GetSolution(story.Name(), teleport->Chapter()).Completed);
        }
    }
}

bool PlateEx::CheckCompleted(IPlate* plate, const std::string& story, const std::string& chapter,
                             bool skipLandCompleted) {
    IPlate& board = Required(plate);
    // The flag skips the land test only; teleports are tested either way.
    if (!skipLandCompleted) {
        for (const auto& land : *board.Lands()) {
            if (land && !land->IsPaired()) return false;
        }
    }
    for (const auto& prop : *board.Props()) {
        auto teleport = std::dynamic_pointer_cast<ITeleport>(prop);
        // Asks the stored solutions rather than the teleport, so the answer does not depend on an
        // earlier BindCache.
        if (teleport && !SolutionRepository::GetSolution(story, teleport->Chapter()).Completed) return false;
    }
    // Reached only when no test failed, so a board without lands or teleports counts as complete.
    SolutionRepository::SetSolutionCompleted(story, chapter);
    return true;
}

void PlateEx::BindCountdownBlocks(IPlate* plate) { Required(plate); }

}  // namespace Storages::Repositories::Utils
