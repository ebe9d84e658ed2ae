/*
 * Wraps the scene stack's async operations between a cover and an uncover, awaited strictly in
 * turn so that the load begins behind a full cover. The transition is looked up separately for the
 * two halves, since the load between them may change which one is live.
 */
#include "TovikTransitions/SceneChanger.h"

#include "Platform/Base/Debug.h"
#include "TovikCores/Tools/SceneStacker.h"
#include "TovikTransitions/BaseTransition.h"

namespace TovikTransitions {

using TovikCores::Tools::SceneStacker;

namespace {

Platform::Task<void> Cover() {
    // The local shared pointer holds the transition until Enter has completed.
    if (auto transition = BaseTransition::Instance()) co_await transition->Enter();
}

Platform::Task<void> Uncover() {
    if (auto transition = BaseTransition::Instance()) co_await transition->Exit();
}

}  // namespace

Platform::Task<void> SceneChanger::LoadScene(std::string scene) {
    co_await Cover();
    co_await SceneStacker::LoadSceneAsync(scene);
    co_await Uncover();
}

Platform::Task<void> SceneChanger::BackScene() {
    // Tested before covering; otherwise a step back with nowhere to go would still play the whole
    // transition.
    if (!SceneStacker::CanBackScene()) co_return;
    co_await Cover();
    co_await SceneStacker::BackSceneAsync();
    co_await Uncover();
}

Platform::Task<void> SceneChanger::ReloadScene() {
    Platform::Debug::Log("SceneChanger ReloadScene");
    co_await Cover();
    co_await SceneStacker::ReloadSceneAsync();
    co_await Uncover();
}

std::optional<std::string> SceneChanger::GetParentScene() { return SceneStacker::GetParentScene(); }

}  // namespace TovikTransitions
