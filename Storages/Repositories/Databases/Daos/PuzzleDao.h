#pragma once
// Rows of PuzzleTable by their story-chapter key.

#include <memory>
#include <optional>
#include <string_view>

#include "Platform/Sql/Connection.h"
#include "Storages/Repositories/Databases/Tables/PuzzleTable.h"

namespace Storages::Repositories::Databases::Daos {

class PuzzleDao {
public:
    explicit PuzzleDao(std::shared_ptr<Platform::Sql::Connection> connection);

    std::optional<Tables::PuzzleTable> Get(std::string_view key);
    // Inserts the row or replaces the row with the same key.
    void Update(const Tables::PuzzleTable& row);

private:
    std::shared_ptr<Platform::Sql::Connection> mConnection;
};

}  // namespace Storages::Repositories::Databases::Daos
