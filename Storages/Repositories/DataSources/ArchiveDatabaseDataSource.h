#pragma once
// The game and workshop archives as ConfigTable rows.

#include <optional>

#include "Storages/Repositories/Models/GameArchive.h"
#include "Storages/Repositories/Models/WorkshopArchive.h"

namespace Storages::Repositories::DataSources {

class ArchiveDatabaseDataSource {
public:
    // None unless the story and a route of at least one entry are stored.
    static std::optional<Models::GameArchive> LoadGameArchive();
    static void SaveGameArchive(const Models::GameArchive& archive);
    // None unless story, chapter and sketch are all stored and not empty.
    static std::optional<Models::WorkshopArchive> LoadWorkshopArchive();
    static void SaveWorkshopArchive(const Models::WorkshopArchive& archive);
};

}  // namespace Storages::Repositories::DataSources
