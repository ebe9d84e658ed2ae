#pragma once
// Rows of one table by their primary key.

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "Storages/Repositories/Databases/Store.h"

namespace Storages::Repositories::Databases::Daos {

template <Platform::Sql::Record Row>
class RowDao {
public:
    explicit RowDao(std::shared_ptr<Store> store) : mStore(std::move(store)) {}

    // The first row with that key, or none (see Store::Get while the database is held).
    std::optional<Row> Get(std::string_view key) { return mStore->template Get<Row>(key); }
    // Inserts the row or replaces the row with the same key (see Store::Put).
    void Update(const Row& row) { mStore->Put(std::vector<Row>{row}); }

private:
    std::shared_ptr<Store> mStore;
};

}  // namespace Storages::Repositories::Databases::Daos
