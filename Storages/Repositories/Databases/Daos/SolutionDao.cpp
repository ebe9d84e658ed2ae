/*
 * Finds and upserts SolutionTable rows by key. The shared pointer keeps the connection alive as
 * long as the dao, which holds no rows of its own.
 */
#include "Storages/Repositories/Databases/Daos/SolutionDao.h"

namespace Storages::Repositories::Databases::Daos {

using Tables::SolutionTable;

SolutionDao::SolutionDao(std::shared_ptr<Platform::Sql::Connection> connection) : mConnection(std::move(connection)) {}

std::optional<SolutionTable> SolutionDao::Get(std::string_view key) { return mConnection->FindByKey<SolutionTable>(key); }

void SolutionDao::Update(const SolutionTable& row) { mConnection->Upsert(row); }

}  // namespace Storages::Repositories::Databases::Daos
