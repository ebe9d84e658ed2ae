#include "Storages/Repositories/Databases/DatabaseConnection.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "Platform/Files/DataFolder.h"
#include "Storages/Repositories/Databases/Tables/ConfigTable.h"
#include "Storages/Repositories/Databases/Tables/PuzzleTable.h"
#include "Storages/Repositories/Databases/Tables/SolutionTable.h"
#include "TovikCores/Tools/Log.h"

namespace Storages::Repositories::Databases {

using Platform::Sql::Connection;
using TovikCores::Tools::Log;

namespace {

// SQLite's own files beside a database; they belong to it and move with it.
constexpr std::string_view SideFiles[] = {"-journal", "-wal", "-shm"};
// Beside the database: the copies that found it damaged take turns on it to move it aside.
constexpr std::string_view MoveLockSuffix = "-lock";

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path path = file;
    path += suffix;
    return path;
}

[[noreturn]] void ThrowErrno(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

// The file a path names (device and inode), or none when there is none.
using Identity = std::pair<dev_t, ino_t>;
std::optional<Identity> IdentityOf(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT) return std::nullopt;
        ThrowErrno("stat " + file.string());
    }
    return Identity{status.st_dev, status.st_ino};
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

// Why the database is damaged or holds tables the game cannot use, or none when it reads as
// sound. A database that another connection holds past the wait is not damaged; other
// failures are thrown.
std::optional<std::string> Damage(Connection& connection) {
    try {
        SQLite::Statement check(connection.Database(), "PRAGMA quick_check");
        std::string result = check.executeStep() ? check.getColumn(0).getString() : "no result";
        if (result != "ok") return result;
        if (auto misfit = connection.Misfit<Tables::ConfigTable>()) return misfit;
        if (auto misfit = connection.Misfit<Tables::PuzzleTable>()) return misfit;
        return connection.Misfit<Tables::SolutionTable>();
    } catch (const SQLite::Exception& error) {
        int code = error.getErrorCode() & 0xFF;
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) return std::string(error.what());
        if (Platform::Sql::IsBusy(error)) return std::nullopt;
        throw;
    }
}

// Renames without ever replacing a file; false when `to` exists.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    ThrowErrno("rename " + from.string() + " to " + to.string());
}

// Moves the file and its side files to "<file>.damaged-<UTC time>", with "-2", "-3", ... after
// it when that name is taken; the name.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::filesystem::path base = WithSuffix(file, std::string(DatabaseConnection::DamagedMark) + stamp);
    auto sideTaken = [](const std::filesystem::path& name) {
        for (std::string_view side : SideFiles) {
            if (std::filesystem::exists(WithSuffix(name, side))) return true;
        }
        return false;
    };
    std::filesystem::path target = base;
    for (int n = 2; sideTaken(target) || !RenameNoReplace(file, target); ++n) target = WithSuffix(base, "-" + std::to_string(n));
    for (std::string_view side : SideFiles) {
        if (std::filesystem::exists(WithSuffix(file, side)) && !RenameNoReplace(WithSuffix(file, side), WithSuffix(target, side)))
            throw std::filesystem::filesystem_error("a side file of the damaged database is in the way",
                                                    WithSuffix(target, side), std::make_error_code(std::errc::file_exists));
    }
    return target;
}

// An advisory lock on the side file "<file>-lock", held while it lives: shared while a copy
// looks at the file, exclusive while one moves it aside, so no copy still reads a file that is
// moved (SQLite would take the fresh database's journal for the moved file's own and play it
// back into it). Where the lock file can be neither made nor opened (a read-only folder), no
// copy can move the database either, and none is taken.
class MoveLock {
public:
    MoveLock(const std::filesystem::path& file, int operation) {
        std::filesystem::path lock = WithSuffix(file, MoveLockSuffix);
        mFd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (mFd < 0) mFd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
        if (mFd < 0) return;
        while (::flock(mFd, operation) != 0) {
            if (errno != EINTR) {
                ::close(mFd);
                ThrowErrno("lock " + lock.string());
            }
        }
    }
    ~MoveLock() {
        if (mFd >= 0) ::close(mFd);
    }
    MoveLock(const MoveLock&) = delete;
    MoveLock& operator=(const MoveLock&) = delete;

private:
    int mFd;
};

}  // namespace

DatabaseConnection::DatabaseConnection() : DatabaseConnection(Platform::Files::DataFolder() / FileName) {}

// Copies of the game that start at once may all find the same file damaged. Each moves it aside
// only under the exclusive lock and only while the name still holds the very file it found
// damaged; a copy that comes second opens whatever another copy has left there, which is checked
// again.
DatabaseConnection::DatabaseConnection(const std::filesystem::path& file, int busyTimeoutMs) {
    try {
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        for (;;) {
            std::optional<Identity> checked;
            std::optional<std::string> damage;
            {
                MoveLock looking(file, LOCK_SH);
                checked = IdentityOf(file);
                if (!HasDatabaseHeader(file)) {
                    damage = "file is not a database";
                } else {
                    mConnection = std::make_shared<Platform::Sql::Connection>(file.string(), busyTimeoutMs);
                    damage = Damage(*mConnection);
                }
                if (!damage) return;
                mConnection.reset();
            }
            MoveLock moving(file, LOCK_EX);
            if (!checked || IdentityOf(file) != checked) continue;
            std::filesystem::path kept = MoveAside(file);
            Log::E("Database " + file.string() + " is damaged (" + *damage + "); it is kept as " + kept.string() +
                   " and a fresh database is started.");
        }
    } catch (const std::exception&) {
        Log::E("Database " + file.string() + " cannot be opened; it is left as it is and progress is not kept.",
               std::current_exception());
        mConnection = std::make_shared<Platform::Sql::Connection>(std::string(Connection::InMemory));
        mInMemory = true;
    }
}

}  // namespace Storages::Repositories::Databases
