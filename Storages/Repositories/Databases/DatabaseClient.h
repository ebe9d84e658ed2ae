#pragma once
// Holds the game's store from start-up on and the three data access objects.

#include <memory>
#include <string_view>
#include <utility>

#include "Platform/Sql/Connection.h"
#include "Storages/Repositories/Databases/Daos/ConfigDao.h"
#include "Storages/Repositories/Databases/Daos/PuzzleDao.h"
#include "Storages/Repositories/Databases/Daos/SolutionDao.h"
#include "Storages/Repositories/Databases/Store.h"

namespace Storages::Repositories::Databases {

class DatabaseClient {
public:
    // Keeps the connection in a fresh store and creates the missing tables (Store::StartUp). A
    // stored "version" that is no integer is logged as an error and read as 0. A database
    // that another copy of the game holds is logged as in use; its tables are then made by the
    // first access that finds it free. A later Init replaces the store and the data access
    // objects made with the earlier one.
    static void Init(std::shared_ptr<Platform::Sql::Connection> connection);

    // Made on first use; InvalidOperationError before Init.
    static Daos::ConfigDao& ConfigDao();
    static Daos::PuzzleDao& PuzzleDao();
    static Daos::SolutionDao& SolutionDao();

    static void DropTables();
    static void DropTable(std::string_view name);

    // Runs one read of the stored progress. When another copy of the game holds the database
    // and this run knows no value, gives `unavailable`: the game goes on without it.
    template <class T, class Read>
    static T ReadOr(T unavailable, Read&& read) {
        try {
            return std::forward<Read>(read)();
        } catch (const SQLite::Exception& error) {
            if (!Platform::Sql::IsBusy(error)) throw;
            return unavailable;
        }
    }

    // Whether the last access found the database held by another copy of the game.
    static bool InUse();
    // Once a frame: writes what waits for a held database (Store::WriteWhenFree).
    static void WriteWhenFree();
    // When the game ends (Store::WriteBeforeExit).
    static void WriteBeforeExit();

private:
    static Store& TheStore();
};

}  // namespace Storages::Repositories::Databases
