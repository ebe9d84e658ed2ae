#include "Storages/Repositories/Databases/DatabaseConnection.h"

#include <sqlite3.h>

#include <ctime>
#include <fstream>
#include <optional>
#include <string>

#include "Platform/Files/DataFolder.h"
#include "TovikCores/Tools/Log.h"

namespace Storages::Repositories::Databases {

using Platform::Sql::Connection;
using TovikCores::Tools::Log;

namespace {

// SQLite's own files beside a database; they belong to it and move with it.
constexpr std::string_view SideFiles[] = {"-journal", "-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path path = file;
    path += suffix;
    return path;
}

// Whether the file is absent, empty (SQLite starts a database in it), no regular file (SQLite
// tells why it cannot be opened) or begins with the header of a database. Tested before SQLite
// opens the file: SQLite would take the side files of a file that is no database for its own
// and delete them.
bool HasDatabaseHeader(const std::filesystem::path& file) {
    constexpr std::string_view Header{"SQLite format 3\0", 16};
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) == 0) return true;
    std::ifstream in(file, std::ios::binary);
    if (!in) return true;
    std::string start(Header.size(), '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    return start == Header;
}

// Why the database is damaged, or none when it reads as sound. A database that another
// connection holds past the wait is not damaged; other failures are thrown.
std::optional<std::string> Damage(Connection& connection) {
    try {
        SQLite::Statement check(connection.Database(), "PRAGMA quick_check");
        std::string result = check.executeStep() ? check.getColumn(0).getString() : "no result";
        if (result == "ok") return std::nullopt;
        return result;
    } catch (const SQLite::Exception& error) {
        int code = error.getErrorCode() & 0xFF;
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) return std::string(error.what());
        if (Platform::Sql::IsBusy(error)) return std::nullopt;
        throw;
    }
}

// "<file>.damaged-<UTC time>", with "-2", "-3", ... after it when that name is taken.
std::filesystem::path DamagedName(const std::filesystem::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::filesystem::path base = WithSuffix(file, std::string(DatabaseConnection::DamagedMark) + stamp);
    auto taken = [](const std::filesystem::path& name) {
        if (std::filesystem::exists(name)) return true;
        for (std::string_view side : SideFiles) {
            if (std::filesystem::exists(WithSuffix(name, side))) return true;
        }
        return false;
    };
    std::filesystem::path name = base;
    for (int n = 2; taken(name); ++n) name = WithSuffix(base, "-" + std::to_string(n));
    return name;
}

// Moves the file and its side files to a new damaged name; the name.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::filesystem::path target = DamagedName(file);
    std::filesystem::rename(file, target);
    for (std::string_view side : SideFiles) {
        if (std::filesystem::exists(WithSuffix(file, side))) {
            std::filesystem::rename(WithSuffix(file, side), WithSuffix(target, side));
        }
    }
    return target;
}

}  // namespace

DatabaseConnection::DatabaseConnection() : DatabaseConnection(Platform::Files::DataFolder() / FileName) {}

DatabaseConnection::DatabaseConnection(const std::filesystem::path& file, int busyTimeoutMs) {
    try {
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        std::optional<std::string> damage;
        if (!HasDatabaseHeader(file)) {
            damage = "file is not a database";
        } else {
            mConnection = std::make_shared<Platform::Sql::Connection>(file.string(), busyTimeoutMs);
            damage = Damage(*mConnection);
        }
        if (damage) {
            mConnection.reset();
            std::filesystem::path kept = MoveAside(file);
            mConnection = std::make_shared<Platform::Sql::Connection>(file.string(), busyTimeoutMs);
            Log::E("Database " + file.string() + " is damaged (" + *damage + "); it is kept as " + kept.string() +
                   " and a fresh database is started.");
        }
    } catch (const std::exception&) {
        Log::E("Database " + file.string() + " cannot be opened; it is left as it is and progress is not kept.",
               std::current_exception());
        mConnection = std::make_shared<Platform::Sql::Connection>(std::string(Platform::Sql::Connection::InMemory));
        mInMemory = true;
    }
}

}  // namespace Storages::Repositories::Databases
