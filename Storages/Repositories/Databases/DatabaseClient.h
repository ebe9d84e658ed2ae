#pragma once
// Holds the database connection from start-up on and the three data access objects.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Sql/Connection.h"
#include "Storages/Repositories/Databases/Daos/ConfigDao.h"
#include "Storages/Repositories/Databases/Daos/PuzzleDao.h"
#include "Storages/Repositories/Databases/Daos/SolutionDao.h"

namespace Storages::Repositories::Databases {

class DatabaseClient {
public:
    // Keeps the connection and creates the missing tables. A stored "version" that is
    // no integer is logged as an error and read as 0. A database that another copy of the
    // game holds is logged as in use; its tables are then made by the first access that
    // finds it free. A later Init replaces the connection and the data access objects made
    // with the earlier one.
    static void Init(std::shared_ptr<Platform::Sql::Connection> connection);

    // Made on first use; InvalidOperationError before Init. Each first makes the tables
    // when Init could not.
    static Daos::ConfigDao& ConfigDao();
    static Daos::PuzzleDao& PuzzleDao();
    static Daos::SolutionDao& SolutionDao();

    static void DropTables();
    static void DropTable(std::string_view name);

    // Runs one access to the stored progress. When another copy of the game holds the
    // database past the wait, logs that it is in use and what is skipped, and gives
    // `unavailable`: the game goes on without the stored value, or without saving.
    template <class T, class Access>
    static T WhenFree(std::string_view skipped, T unavailable, Access&& access) {
        try {
            return std::forward<Access>(access)();
        } catch (const SQLite::Exception& error) {
            if (!Platform::Sql::IsBusy(error)) throw;
            LogInUse(skipped);
            return unavailable;
        }
    }
    template <class Access>
    static void WhenFree(std::string_view skipped, Access&& access) {
        WhenFree(skipped, true, [&] {
            std::forward<Access>(access)();
            return true;
        });
    }

private:
    static Platform::Sql::Connection& Connection();
    static void MakeTables();
    static void LogInUse(std::string_view skipped);
};

}  // namespace Storages::Repositories::Databases
