/*
 * Puts two states into the shared AppStateManager; Awake comes before Start, so the certification
 * state is queued ahead of the world state.
 */
#include "Scripts/Scenes/Splashes/SplashCtlr.h"

#include <memory>

#include "Scripts/AppStates/CertificationState.h"
#include "Scripts/AppStates/WorldState.h"
#include "Scripts/Frameworks/AppStateManager.h"

namespace Scenes::Splashes {

using Frameworks::AppStateManager;

void SplashCtlr::Awake() { AppStateManager::GetInstance().EnqueueState(std::make_shared<AppStates::CertificationState>()); }

void SplashCtlr::Start() { AppStateManager::GetInstance().EnqueueState(std::make_shared<AppStates::WorldState>()); }

}  // namespace Scenes::Splashes
