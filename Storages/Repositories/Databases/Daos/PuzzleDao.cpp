/*
 * Finds and upserts PuzzleTable rows by key over a connection it shares ownership of, and keeps no
 * rows itself. Get gives none for an unknown key.
 */
#include "Storages/Repositories/Databases/Daos/PuzzleDao.h"

namespace Storages::Repositories::Databases::Daos {

using Tables::PuzzleTable;

PuzzleDao::PuzzleDao(std::shared_ptr<Platform::Sql::Connection> connection) : mConnection(std::move(connection)) {}

std::optional<PuzzleTable> PuzzleDao::Get(std::string_view key) { return mConnection->FindByKey<PuzzleTable>(key); }

void PuzzleDao::Update(const PuzzleTable& row) { mConnection->Upsert(row); }

}  // namespace Storages::Repositories::Databases::Daos
