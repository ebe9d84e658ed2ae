#include "Storages/Repositories/DataSources/ArchiveDatabaseDataSource.h"

#include "Storages/Repositories/Databases/DatabaseClient.h"

namespace Storages::Repositories::DataSources {

using Databases::DatabaseClient;

std::optional<Models::GameArchive> ArchiveDatabaseDataSource::LoadGameArchive() {
    auto [story, route] = DatabaseClient::ConfigDao().GetGameArchive();
    if (!story || !route || route->empty()) return std::nullopt;
    return Models::GameArchive{std::move(*story), std::move(*route)};
}

void ArchiveDatabaseDataSource::SaveGameArchive(const Models::GameArchive& archive) {
    DatabaseClient::ConfigDao().SetGameArchive(archive.story, archive.chapterRoute);
}

std::optional<Models::WorkshopArchive> ArchiveDatabaseDataSource::LoadWorkshopArchive() {
    auto [story, chapter, sketch] = DatabaseClient::ConfigDao().GetWorkshopArchive();
    auto present = [](const std::optional<std::string>& text) { return text && !text->empty(); };
    if (!present(story) || !present(chapter) || !present(sketch)) return std::nullopt;
    return Models::WorkshopArchive{std::move(*story), std::move(*chapter), std::move(*sketch)};
}

void ArchiveDatabaseDataSource::SaveWorkshopArchive(const Models::WorkshopArchive& archive) {
    DatabaseClient::ConfigDao().SetWorkshopArchive(archive.story, archive.chapter, archive.sketch);
}

}  // namespace Storages::Repositories::DataSources
