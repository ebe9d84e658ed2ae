/*
 * Forwards each archive load and save to ArchiveDatabaseDataSource and keeps no state, so callers
 * need not know how archives are stored. An empty optional from a load is the data source's answer
 * passed on unchanged, and so are its exceptions.
 */
#include "Storages/Repositories/ArchiveRepository.h"

#include "Storages/Repositories/DataSources/ArchiveDatabaseDataSource.h"

namespace Storages::Repositories {

using DataSources::ArchiveDatabaseDataSource;

std::optional<Models::GameArchive> ArchiveRepository::LoadGameArchive() {
    return ArchiveDatabaseDataSource::LoadGameArchive();
}

void ArchiveRepository::SaveGameArchive(const Models::GameArchive& archive) {
    ArchiveDatabaseDataSource::SaveGameArchive(archive);
}

std::optional<Models::WorkshopArchive> ArchiveRepository::LoadWorkshopArchive() {
    return ArchiveDatabaseDataSource::LoadWorkshopArchive();
}

void ArchiveRepository::SaveWorkshopArchive(const Models::WorkshopArchive& archive) {
    ArchiveDatabaseDataSource::SaveWorkshopArchive(archive);
}

}  // namespace Storages::Repositories
