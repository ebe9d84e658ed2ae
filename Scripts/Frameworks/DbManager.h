#pragma once
// The scene's SQL access component: opens the game's database on first use and keeps the
// connection for the whole run. A second instance in a reloaded scene never opens anything.
// Each frame it writes the progress kept while another copy of the game held the database, as
// soon as the database is free; when it ends, it waits for a held database to write it.

#include <filesystem>
#include <memory>
#include <optional>

#include "Platform/Engine/Component.h"
#include "Platform/Sql/Connection.h"
#include "Storages/Repositories/Databases/DatabaseConnection.h"

namespace Frameworks {

class DbManager : public Platform::Component {
public:
    // The database file; empty: the default file in the per-user data folder.
    std::filesystem::path file;

    const std::shared_ptr<Platform::Sql::Connection>& Connection();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::optional<Storages::Repositories::Databases::DatabaseConnection> mConnection;
};

}  // namespace Frameworks
