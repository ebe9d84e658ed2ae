/*
 * Passes the names on as they are and reads the sketch before the Workshop exists, so a failed
 * read leaves none behind.
 */
#include "Scripts/Scenes/Workshops/Tools/WorkshopEx.h"

#include "Scripts/Scenes/Workshops/Tools/MoldEx.h"

namespace Scenes::Workshops::Tools {

std::shared_ptr<Models::Workshop> WorkshopEx::ToWorkshop(const Storages::Repositories::Models::WorkshopArchive& archive) {
    return std::make_shared<Models::Workshop>(archive.story, archive.chapter, MoldEx::ToMold(archive.sketch));
}

}  // namespace Scenes::Workshops::Tools
