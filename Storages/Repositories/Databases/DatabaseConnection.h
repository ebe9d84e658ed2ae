#pragma once
// The game's database: a SQLite file in the per-user data folder.
// - A damaged file (not a database, corrupt, or a database whose game tables the game cannot
//   use, see Connection::Misfit) is kept beside it as "<file>.damaged-<UTC time>" (no file is
//   ever replaced), a fresh database is started and an error names both files. Copies of the
//   game that find it damaged at the same time move it once, and all go on in the fresh one.
// - A file that another copy of the game holds is not damaged: it is waited for and used
//   as it is (the data access keeps what cannot be written while it stays held).
// - A file that cannot be opened at all is left untouched, the error is logged, and the
//   connection is an in-memory database, so the game runs without keeping progress.

#include <filesystem>
#include <memory>
#include <string_view>

#include "Platform/Sql/Connection.h"

namespace Storages::Repositories::Databases {

class DatabaseConnection {
public:
    static constexpr std::string_view FileName = "plibs.db";
    // Between the file's name and the time in the name of a damaged file kept aside.
    static constexpr std::string_view DamagedMark = ".damaged-";

    // The file FileName in the data folder.
    DatabaseConnection();
    explicit DatabaseConnection(const std::filesystem::path& file,
                                int busyTimeoutMs = Platform::Sql::Connection::BusyTimeoutMs);

    const std::shared_ptr<Platform::Sql::Connection>& Connection() const { return mConnection; }
    bool InMemory() const { return mInMemory; }

private:
    std::shared_ptr<Platform::Sql::Connection> mConnection;
    bool mInMemory = false;
};

}  // namespace Storages::Repositories::Databases
