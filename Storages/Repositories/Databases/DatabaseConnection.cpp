#include "Storages/Repositories/Databases/DatabaseConnection.h"

#include <stdexcept>
#include <string>

#include "Platform/Files/DataFolder.h"
#include "TovikCores/Tools/Log.h"

namespace Storages::Repositories::Databases {

using TovikCores::Tools::Log;

namespace {

// Opens the file and reads its whole structure once, so damage shows here.
std::shared_ptr<Platform::Sql::Connection> OpenChecked(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    auto connection = std::make_shared<Platform::Sql::Connection>(file.string());
    SQLite::Statement check(connection->Database(), "PRAGMA quick_check");
    std::string result = check.executeStep() ? check.getColumn(0).getString() : "no result";
    if (result != "ok") throw std::runtime_error("quick_check: " + result);
    return connection;
}

}  // namespace

DatabaseConnection::DatabaseConnection() : DatabaseConnection(Platform::Files::DataFolder() / FileName) {}

DatabaseConnection::DatabaseConnection(const std::filesystem::path& file) {
    try {
        mConnection = OpenChecked(file);
    } catch (const std::exception&) {
        Log::E("Database " + file.string() + " is damaged or unreadable; it is left as it is and progress is not kept.",
               std::current_exception());
        mConnection = std::make_shared<Platform::Sql::Connection>(std::string(Platform::Sql::Connection::InMemory));
        mInMemory = true;
    }
}

}  // namespace Storages::Repositories::Databases
