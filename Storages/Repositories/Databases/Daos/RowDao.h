#pragma once
// Rows of one table by their primary key.

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "Platform/Sql/Connection.h"

namespace Storages::Repositories::Databases::Daos {

template <Platform::Sql::Record Row>
class RowDao {
public:
    explicit RowDao(std::shared_ptr<Platform::Sql::Connection> connection) : mConnection(std::move(connection)) {}

    // The first row with that key, or none.
    std::optional<Row> Get(std::string_view key) { return mConnection->template FindByKey<Row>(key); }
    // Inserts the row or replaces the row with the same key.
    void Update(const Row& row) { mConnection->Upsert(row); }

private:
    std::shared_ptr<Platform::Sql::Connection> mConnection;
};

}  // namespace Storages::Repositories::Databases::Daos
