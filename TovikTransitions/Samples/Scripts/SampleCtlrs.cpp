/*
 * Connects void callbacks to the scene changer's coroutines: each handler starts its private task
 * and returns without waiting for the scene change. The two forward steps name their target scene,
 * while the step back takes it from the scene stack.
 */
#include "Platform/Tasks/Task.h"
#include "TovikTransitions/SceneChanger.h"
#include "TovikTransitions/Samples/Scripts/EndCtlr.h"
#include "TovikTransitions/Samples/Scripts/LoadCtlr.h"
#include "TovikTransitions/Samples/Scripts/MiddleCtlr.h"

namespace Plugins::TovikTransitions::Samples::Scripts {

using ::TovikTransitions::SceneChanger;

// Each runs as a fire-and-forget task; a failure goes to the unobserved-exception handler.

void LoadCtlr::Start() { Platform::Forget(LoadMiddle()); }
Platform::Task<void> LoadCtlr::LoadMiddle() { co_await SceneChanger::LoadScene("2. Middle"); }

void MiddleCtlr::NextScene() { Platform::Forget(LoadEnd()); }
Platform::Task<void> MiddleCtlr::LoadEnd() { co_await SceneChanger::LoadScene("3. End"); }

void EndCtlr::PreviousScene() { Platform::Forget(Back()); }
// After LoadMiddle and LoadEnd the stack ends in "2. Middle", "3. End", so this loads "2. Middle"
// again.
Platform::Task<void> EndCtlr::Back() { co_await SceneChanger::BackScene(); }

}  // namespace Plugins::TovikTransitions::Samples::Scripts
