#pragma once
// Holds the database connection from start-up on and the three data access objects.

#include <memory>
#include <string_view>

#include "Platform/Sql/Connection.h"
#include "Storages/Repositories/Databases/Daos/ConfigDao.h"
#include "Storages/Repositories/Databases/Daos/PuzzleDao.h"
#include "Storages/Repositories/Databases/Daos/SolutionDao.h"

namespace Storages::Repositories::Databases {

class DatabaseClient {
public:
    // Keeps the connection and creates the missing tables. A stored "version" that is
    // no integer is logged as an error and read as 0. A later Init replaces the
    // connection and the data access objects made with the earlier one.
    static void Init(std::shared_ptr<Platform::Sql::Connection> connection);

    // Made on first use; InvalidOperationError before Init.
    static Daos::ConfigDao& ConfigDao();
    static Daos::PuzzleDao& PuzzleDao();
    static Daos::SolutionDao& SolutionDao();

    static void DropTables();
    static void DropTable(std::string_view name);

private:
    static Platform::Sql::Connection& Connection();
};

}  // namespace Storages::Repositories::Databases
