/*
 * Enter finishes only after the awaited load of "Main" has, so its "end" line is logged last; Exit
 * waits for nothing.
 */
#include "Scripts/AppStates/WorldState.h"

#include "TovikCores/Tools/Log.h"
#include "TovikTransitions/SceneChanger.h"

namespace AppStates {

using TovikCores::Tools::Log;

Platform::Task<void> WorldState::Enter() {
    Log::N("start");
    co_await TovikTransitions::SceneChanger::LoadScene("Main");
    Log::N("end");
}

Platform::Task<void> WorldState::Exit() {
    Log::N("start");
    Log::N("end");
    co_return;
}

}  // namespace AppStates
