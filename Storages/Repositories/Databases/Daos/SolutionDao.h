#pragma once
// Rows of SolutionTable by their story-chapter key.

#include <memory>
#include <optional>
#include <string_view>

#include "Platform/Sql/Connection.h"
#include "Storages/Repositories/Databases/Tables/SolutionTable.h"

namespace Storages::Repositories::Databases::Daos {

class SolutionDao {
public:
    explicit SolutionDao(std::shared_ptr<Platform::Sql::Connection> connection);

    std::optional<Tables::SolutionTable> Get(std::string_view key);
    // Inserts the row or replaces the row with the same key.
    void Update(const Tables::SolutionTable& row);

private:
    std::shared_ptr<Platform::Sql::Connection> mConnection;
};

}  // namespace Storages::Repositories::Databases::Daos
