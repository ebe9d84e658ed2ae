#pragma once
// The state the application stays in: entering it opens the main menu.

#include "Scripts/AppStates/IAppState.h"

namespace AppStates {

class WorldState : public AppState {
public:
    Platform::Task<void> Enter() override;
    Platform::Task<void> Exit() override;
};

}  // namespace AppStates
