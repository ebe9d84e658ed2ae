/*
 * Turns the separate optional values of ConfigDao into a whole archive or none. Loads run inside
 * DatabaseClient::ReadOr with an empty optional as the fallback; saves go straight to the dao.
 */
#include "Storages/Repositories/DataSources/ArchiveDatabaseDataSource.h"

#include "Storages/Repositories/Databases/DatabaseClient.h"

namespace Storages::Repositories::DataSources {

using Databases::DatabaseClient;

std::optional<Models::GameArchive> ArchiveDatabaseDataSource::LoadGameArchive() {
    return DatabaseClient::ReadOr(std::optional<Models::GameArchive>(), [] {
        auto [story, route] = DatabaseClient::ConfigDao().GetGameArchive();
        // The empty optional is spelled out with its type because both returns of the lambda must
        // deduce the same one. A stored empty text splits into one empty entry, so it passes this
        // test as the route {""}.
        if (!story || !route || route->empty()) return std::optional<Models::GameArchive>();
        return std::optional(Models::GameArchive{std::move(*story), std::move(*route)});
    });
}

void ArchiveDatabaseDataSource::SaveGameArchive(const Models::GameArchive& archive) {
    DatabaseClient::ConfigDao().SetGameArchive(archive.story, archive.chapterRoute);
}

std::optional<Models::WorkshopArchive> ArchiveDatabaseDataSource::LoadWorkshopArchive() {
    return DatabaseClient::ReadOr(std::optional<Models::WorkshopArchive>(), [] {
        auto [story, chapter, sketch] = DatabaseClient::ConfigDao().GetWorkshopArchive();
        auto present = [](const std::optional<std::string>& text) { return text && !text->empty(); };
        // One absent or empty value discards all three: a stored story and chapter with the sketch
        // "" load as none.
        if (!present(story) || !present(chapter) || !present(sketch)) return std::optional<Models::WorkshopArchive>();
        return std::optional(Models::WorkshopArchive{std::move(*story), std::move(*chapter), std::move(*sketch)});
    });
}

void ArchiveDatabaseDataSource::SaveWorkshopArchive(const Models::WorkshopArchive& archive) {
    DatabaseClient::ConfigDao().SetWorkshopArchive(archive.story, archive.chapter, archive.sketch);
}

}  // namespace Storages::Repositories::DataSources
