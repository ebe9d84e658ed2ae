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
};

State& Current() {
    static State state;
    return state;
}

template <class Dao>
Dao& MadeOnFirstUse(std::optional<Dao>& dao) {
    if (!Current().connection) throw TovikCores::Tools::InvalidOperationError("DatabaseClient is not initialized.");
    if (!dao) dao.emplace(Current().connection);
    return *dao;
}

}  // namespace

void DatabaseClient::Init(std::shared_ptr<Platform::Sql::Connection> connection) {
    if (!connection) throw TovikCores::Tools::ArgumentNullError("connection");
    Current() = State{std::move(connection), {}, {}, {}};
    int version = 0;
    try {
        version = ConfigDao().TryGetVersion();
    } catch (const TovikCores::Tools::FormatError& error) {
        Log::E(std::string("The stored version is damaged and read as 0: ") + error.what());
    }
    if (version <= 0) {
        Connection().CreateTable<ConfigTable>();
        Connection().CreateTable<PuzzleTable>();
        Connection().CreateTable<SolutionTable>();
    }
}

Platform::Sql::Connection& DatabaseClient::Connection() {
    if (!Current().connection) throw TovikCores::Tools::InvalidOperationError("DatabaseClient is not initialized.");
    return *Current().connection;
}

Daos::ConfigDao& DatabaseClient::ConfigDao() { return MadeOnFirstUse(Current().configDao); }
Daos::PuzzleDao& DatabaseClient::PuzzleDao() { return MadeOnFirstUse(Current().puzzleDao); }
Daos::SolutionDao& DatabaseClient::SolutionDao() { return MadeOnFirstUse(Current().solutionDao); }

void DatabaseClient::DropTables() {
    DropTable(ConfigTable::TableName);
    DropTable(PuzzleTable::TableName);
    DropTable(SolutionTable::TableName);
}

void DatabaseClient::DropTable(std::string_view name) { Connection().DropTable(name); }

}  // namespace Storages::Repositories::Databases
