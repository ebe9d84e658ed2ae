#pragma once
// The game's database: a SQLite file in the per-user data folder. A file that cannot
// be opened or read as a database is left untouched, the error is logged, and the
// connection is an in-memory database, so the game runs without keeping progress.

#include <filesystem>
#include <memory>
#include <string_view>

#include "Platform/Sql/Connection.h"

namespace Storages::Repositories::Databases {

class DatabaseConnection {
public:
    static constexpr std::string_view FileName = "plibs.db";

    // The file FileName in the data folder.
    DatabaseConnection();
    explicit DatabaseConnection(const std::filesystem::path& file);

    const std::shared_ptr<Platform::Sql::Connection>& Connection() const { return mConnection; }
    bool InMemory() const { return mInMemory; }

private:
    std::shared_ptr<Platform::Sql::Connection> mConnection;
    bool mInMemory = false;
};

}  // namespace Storages::Repositories::Databases
