#pragma once
// Where the rest of the game reads and stores its archives.

#include <optional>

#include "Storages/Repositories/Models/GameArchive.h"
#include "Storages/Repositories/Models/WorkshopArchive.h"

namespace Storages::Repositories {

class ArchiveRepository {
public:
    static std::optional<Models::GameArchive> LoadGameArchive();
    static void SaveGameArchive(const Models::GameArchive& archive);
    static std::optional<Models::WorkshopArchive> LoadWorkshopArchive();
    static void SaveWorkshopArchive(const Models::WorkshopArchive& archive);
};

}  // namespace Storages::Repositories
