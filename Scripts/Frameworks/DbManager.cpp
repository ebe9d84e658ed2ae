#include "Scripts/Frameworks/DbManager.h"

namespace Frameworks {

const std::shared_ptr<Platform::Sql::Connection>& DbManager::Connection() {
    if (!mConnection) {
        if (file.empty()) mConnection.emplace();
        else mConnection.emplace(file);
    }
    return mConnection->Connection();
}

}  // namespace Frameworks
