#pragma once
// One state of the application, entered and exited by the app-state manager.

#include "Platform/Tasks/Task.h"

namespace AppStates {

class IAppState {
public:
    virtual ~IAppState() = default;
    virtual Platform::Task<void> Enter() = 0;
    virtual Platform::Task<void> Exit() = 0;
};

class AppState : public IAppState {
public:
    Platform::Task<void> Enter() override = 0;
    Platform::Task<void> Exit() override = 0;
};

}  // namespace AppStates
