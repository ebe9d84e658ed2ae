#pragma once
// Rows of PuzzleTable by their story-chapter key.

#include "Storages/Repositories/Databases/Daos/RowDao.h"
#include "Storages/Repositories/Databases/Tables/PuzzleTable.h"

namespace Storages::Repositories::Databases::Daos {

using PuzzleDao = RowDao<Tables::PuzzleTable>;

}  // namespace Storages::Repositories::Databases::Daos
