/*
 * Gives scene controllers an empty Enter and Exit to build on, a detached start of the flow, and a
 * scene load that recovers the screen on failure.
 */
#include "Scripts/Scenes/Commons/SceneCtlr.h"

#include <exception>

#include "TovikTransitions/BaseTransition.h"
#include "TovikTransitions/SceneChanger.h"

namespace Scenes::Commons {

void ISceneCtlr::StartSceneFlow() { Platform::Forget(Enter()); }

Platform::Task<void> SceneCtlr::Enter() { co_return; }

Platform::Task<void> SceneCtlr::Exit() { co_return; }

Platform::Task<void> SceneCtlr::LoadScene(std::string scene) {
    std::exception_ptr failure;
    try {
        co_await TovikTransitions::SceneChanger::LoadScene(scene);
    } catch (...) {
        // Kept for later because C++ forbids co_await inside a catch handler, and Exit has to be
        // awaited.
        failure = std::current_exception();
    }
    if (!failure) co_return;
    if (auto transition = TovikTransitions::BaseTransition::Instance()) co_await transition->Exit();
    std::rethrow_exception(failure);
}

}  // namespace Scenes::Commons
