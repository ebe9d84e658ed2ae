/*
 * Opens the database on the first Connection call and returns that same connection afterwards.
 */
#include "Scripts/Frameworks/DbManager.h"

#include "Storages/Repositories/Databases/DatabaseClient.h"

namespace Frameworks {

const std::shared_ptr<Platform::Sql::Connection>& DbManager::Connection() {
    if (!mConnection) {
        if (file.empty()) mConnection.emplace();
        else mConnection.emplace(file);
    }
    return mConnection->Connection();
}

void DbManager::Update() {
    // An instance that was never asked for its connection has none, and so takes no part in the
    // writes.
    if (mConnection) Storages::Repositories::Databases::DatabaseClient::WriteWhenFree();
}

void DbManager::OnDestroy() {
    if (mConnection) Storages::Repositories::Databases::DatabaseClient::WriteBeforeExit();
}

}  // namespace Frameworks
