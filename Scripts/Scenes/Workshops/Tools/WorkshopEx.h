#pragma once
// Builds the editor's model from the stored editor archive.

#include <memory>

#include "Scripts/Scenes/Workshops/Models/Workshop.h"
#include "Storages/Repositories/Models/WorkshopArchive.h"

namespace Scenes::Workshops::Tools {

class WorkshopEx {
public:
    // The archive's names and its sketch as a Mold; the reader's failures pass unchanged.
    static std::shared_ptr<Models::Workshop> ToWorkshop(const Storages::Repositories::Models::WorkshopArchive& archive);
};

}  // namespace Scenes::Workshops::Tools
