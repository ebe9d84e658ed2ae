#pragma once
// Runs the application's states one at a time, in the order queued: the current state's
// Exit, then the new state's Enter. A state queued while the queue is idle is entered at
// once, inside EnqueueState, up to its first wait. No state is ever dropped or skipped.

#include <memory>

#include "Platform/Tasks/Task.h"
#include "Scripts/AppStates/IAppState.h"
#include "TovikCores/Tools/QueueHandler.h"

namespace Frameworks {

class AppStateManager {
public:
    // The manager, made on first use; it lives until the engine shuts down (at the end of the process).
    static AppStateManager& GetInstance();

    void EnqueueState(std::shared_ptr<AppStates::IAppState> state);

private:
    AppStateManager();
    Platform::Task<void> HandleState(std::shared_ptr<AppStates::IAppState> state);

    static std::unique_ptr<AppStateManager> sAppStateManager;
    // The next engine run makes a new manager, with no state of the last run left to exit.
    static const bool sResetAtShutdown;
    TovikCores::Tools::QueueHandler<std::shared_ptr<AppStates::IAppState>> mStateHandler;
    std::shared_ptr<AppStates::IAppState> mCurrentState;
};

}  // namespace Frameworks
