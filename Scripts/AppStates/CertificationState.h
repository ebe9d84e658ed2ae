#pragma once
// The first start-up state: it only writes its log lines.

#include "Scripts/AppStates/IAppState.h"

namespace AppStates {

class CertificationState : public AppState {
public:
    Platform::Task<void> Enter() override;
    Platform::Task<void> Exit() override;
};

}  // namespace AppStates
