/*
 * Holds the one store of the program and hands out daos that share it. Init must come first: until
 * then the daos and TheStore throw, while InUse gives false and the two write calls do nothing.
 */
#include "Storages/Repositories/Databases/DatabaseClient.h"

#include <optional>

#include "Storages/Repositories/Databases/Tables/ConfigTable.h"
#include "Storages/Repositories/Databases/Tables/PuzzleTable.h"
#include "Storages/Repositories/Databases/Tables/SolutionTable.h"
#include "TovikCores/Tools/Errors.h"

namespace Storages::Repositories::Databases {

using namespace Tables;

namespace {

struct State {
    std::shared_ptr<Store> store;
    std::optional<Daos::ConfigDao> configDao;
    std::optional<Daos::PuzzleDao> puzzleDao;
    std::optional<Daos::SolutionDao> solutionDao;
};

State& Current() {
    static State state;
    return state;
}

// Makes the dao on first use and keeps it. The reference it returns is valid until the next Init
// replaces the state.
template <class Dao>
Dao& Made(std::optional<Dao>& dao) {
    if (!Current().store) throw TovikCores::Tools::InvalidOperationError("DatabaseClient is not initialized.");
    if (!dao) dao.emplace(Current().store);
    return *dao;
}

}  // namespace

void DatabaseClient::Init(std::shared_ptr<Platform::Sql::Connection> connection) {
    if (!connection) throw TovikCores::Tools::ArgumentNullError("connection");
    // Replacing the whole state also drops the old daos, which would otherwise go on using the old
    // store. If StartUp throws, the new store stays set.
    Current() = State{std::make_shared<Store>(std::move(connection)), {}, {}, {}};
    Current().store->StartUp();
}

Store& DatabaseClient::TheStore() {
    if (!Current().store) throw TovikCores::Tools::InvalidOperationError("DatabaseClient is not initialized.");
    return *Current().store;
}

Daos::ConfigDao& DatabaseClient::ConfigDao() { return Made(Current().configDao); }

Daos::PuzzleDao& DatabaseClient::PuzzleDao() { return Made(Current().puzzleDao); }

Daos::SolutionDao& DatabaseClient::SolutionDao() { return Made(Current().solutionDao); }

void DatabaseClient::DropTables() {
    DropTable(ConfigTable::TableName);
    DropTable(PuzzleTable::TableName);
    DropTable(SolutionTable::TableName);
}

// Goes directly to the connection, not through the store's Put.
void DatabaseClient::DropTable(std::string_view name) { TheStore().Connection().DropTable(name); }

bool DatabaseClient::InUse() { return Current().store && Current().store->InUse(); }

void DatabaseClient::WriteWhenFree() {
    if (Current().store) Current().store->WriteWhenFree();
}

void DatabaseClient::WriteBeforeExit() {
    if (Current().store) Current().store->WriteBeforeExit();
}

}  // namespace Storages::Repositories::Databases
