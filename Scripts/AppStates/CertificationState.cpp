/*
 * Neither method waits for anything; co_return is what makes each body a coroutine, as neither has
 * a co_await.
 */
#include "Scripts/AppStates/CertificationState.h"

#include "TovikCores/Tools/Log.h"

namespace AppStates {

using TovikCores::Tools::Log;

Platform::Task<void> CertificationState::Enter() {
    Log::N("start");
    Log::N("end");
    co_return;
}

Platform::Task<void> CertificationState::Exit() {
    Log::N("start");
    Log::N("end");
    co_return;
}

}  // namespace AppStates
