#pragma once
// Bookkeeping between a loaded board and the solved chapters: teleports show whether
// their chapter is solved, and a chapter is solved once its lands are paired and every
// chapter its teleports lead to is solved.

#include <string>

#include "Cores/Models/IPlate.h"
#include "Storages/Repositories/Models/IStory.h"

namespace Storages::Repositories::Utils {

class PlateEx {
public:
    // Sets every teleport's Completed from the solution of its chapter in the story.
    static void BindCache(Cores::Models::IPlate* plate, const Models::IStory& story);
    // True, and the chapter stored as solved, unless a land is unpaired (not checked with
    // skipLandCompleted) or a teleport leads to an unsolved chapter.
    static bool CheckCompleted(Cores::Models::IPlate* plate, const std::string& story, const std::string& chapter,
                               bool skipLandCompleted);
    static void BindCountdownBlocks(Cores::Models::IPlate* plate);
};

}  // namespace Storages::Repositories::Utils
