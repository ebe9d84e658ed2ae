/*
 * Feeds queued states to HandleState through one queue handler, which belongs to a manager made on
 * demand and dropped at engine shutdown.
 */
#include "Scripts/Frameworks/AppStateManager.h"

#include <limits>

#include "Platform/Engine/Engine.h"

namespace Frameworks {

std::unique_ptr<AppStateManager> AppStateManager::sAppStateManager;
const bool AppStateManager::sResetAtShutdown = Platform::Engine::AddShutdownReset([] { sAppStateManager.reset(); });

AppStateManager& AppStateManager::GetInstance() {
    if (!sAppStateManager) sAppStateManager.reset(new AppStateManager());
    return *sAppStateManager;
}

// The handler's callback captures this, so the manager must stay at one address.
AppStateManager::AppStateManager()
    : mStateHandler([this](std::shared_ptr<AppStates::IAppState> state) { return HandleState(std::move(state)); },
                    std::numeric_limits<int>::max(), std::numeric_limits<float>::max()) {}

void AppStateManager::EnqueueState(std::shared_ptr<AppStates::IAppState> state) { mStateHandler.Handle(std::move(state)); }

Platform::Task<void> AppStateManager::HandleState(std::shared_ptr<AppStates::IAppState> state) {
    if (mCurrentState) co_await mCurrentState->Exit();
    // Set between Exit and Enter, so the new state is already the current one while its Enter
    // waits.
    mCurrentState = state;
    co_await state->Enter();
}

}  // namespace Frameworks
