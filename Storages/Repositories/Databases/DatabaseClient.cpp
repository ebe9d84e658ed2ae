#include "Storages/Repositories/Databases/DatabaseClient.h"

#include <optional>

#include "Storages/Repositories/Databases/Tables/ConfigTable.h"
#include "Storages/Repositories/Databases/Tables/PuzzleTable.h"
#include "Storages/Repositories/Databases/Tables/SolutionTable.h"
#include "TovikCores/Tools/Errors.h"
#include "TovikCores/Tools/Log.h"

namespace Storages::Repositories::Databases {

using namespace Tables;
using TovikCores::Tools::Log;

namespace {

struct State {
    std::shared_ptr<Platform::Sql::Connection> connection;
    std::optional<Daos::ConfigDao> configDao;
    std::optional<Daos::PuzzleDao> puzzleDao;
    std::optional<Daos::SolutionDao> solutionDao;
    bool tablesMade = false;
};

State& Current() {
    static State state;
    return state;
}

template <class Dao>
Dao& Made(std::optional<Dao>& dao) {
    if (!Current().connection) throw TovikCores::Tools::InvalidOperationError("DatabaseClient is not initialized.");
    if (!dao) dao.emplace(Current().connection);
    return *dao;
}

}  // namespace

void DatabaseClient::Init(std::shared_ptr<Platform::Sql::Connection> connection) {
    if (!connection) throw TovikCores::Tools::ArgumentNullError("connection");
    Current() = State{std::move(connection), {}, {}, {}, false};
    WhenFree("progress is not saved until it is free", MakeTables);
}

void DatabaseClient::MakeTables() {
    if (Current().tablesMade) return;
    int version = 0;
    try {
        version = Made(Current().configDao).TryGetVersion();
    } catch (const TovikCores::Tools::FormatError& error) {
        Log::E(std::string("The stored version is damaged and read as 0: ") + error.what());
    }
    if (version <= 0) {
        Connection().CreateTable<ConfigTable>();
        Connection().CreateTable<PuzzleTable>();
        Connection().CreateTable<SolutionTable>();
    }
    Current().tablesMade = true;
}

void DatabaseClient::LogInUse(std::string_view skipped) {
    Log::W("Database " + Connection().File() + " is in use by another copy of the game; " + std::string(skipped) + ".");
}

Platform::Sql::Connection& DatabaseClient::Connection() {
    if (!Current().connection) throw TovikCores::Tools::InvalidOperationError("DatabaseClient is not initialized.");
    return *Current().connection;
}

Daos::ConfigDao& DatabaseClient::ConfigDao() {
    MakeTables();
    return Made(Current().configDao);
}

Daos::PuzzleDao& DatabaseClient::PuzzleDao() {
    MakeTables();
    return Made(Current().puzzleDao);
}

Daos::SolutionDao& DatabaseClient::SolutionDao() {
    MakeTables();
    return Made(Current().solutionDao);
}

void DatabaseClient::DropTables() {
    DropTable(ConfigTable::TableName);
    DropTable(PuzzleTable::TableName);
    DropTable(SolutionTable::TableName);
}

void DatabaseClient::DropTable(std::string_view name) { Connection().DropTable(name); }

}  // namespace Storages::Repositories::Databases
