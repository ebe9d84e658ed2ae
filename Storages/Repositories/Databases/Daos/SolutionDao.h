#pragma once
// Rows of SolutionTable by their story-chapter key.

#include "Storages/Repositories/Databases/Daos/RowDao.h"
#include "Storages/Repositories/Databases/Tables/SolutionTable.h"

namespace Storages::Repositories::Databases::Daos {

using SolutionDao = RowDao<Tables::SolutionTable>;

}  // namespace Storages::Repositories::Databases::Daos
