/*
 * Keeps a static vector of scene names in step with the loads requested from the engine's scene
 * manager, so its back names the scene requested last. Forward loads push, steps back pop and load
 * what is then on top, and reloads leave the vector as it is. The async variants change the vector
 * before they wait, so other code sees the new top while the load is still running.
 */
#include "TovikCores/Tools/SceneStacker.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Tasks/Awaitables.h"
#include "TovikCores/Tools/Errors.h"

namespace TovikCores::Tools {

std::vector<std::string> SceneStacker::sSceneStack;
bool SceneStacker::sIsInitialization = false;

// Defined for the side effect of its initialiser, which registers the reset during static
// initialisation.
const bool SceneStacker::sResetAtShutdown = Platform::Engine::AddShutdownReset([] {
    sSceneStack.clear();
    sIsInitialization = false;
});

namespace {

Platform::Task<void> WaitDone(std::shared_ptr<Platform::AsyncOperation> load) {
    // Captured by value, so the shared pointer keeps the operation alive for as long as the wait
    // tests it.
    auto done = [load] { return load->isDone; };
    co_await Platform::WaitUntil(done);
}

}  // namespace

void SceneStacker::InitScene(const std::optional<std::string>& scene) {
    // The first call uses up the one chance even without a name; a later call with a name is
    // ignored.
    if (sIsInitialization) return;
    sIsInitialization = true;
    if (scene) sSceneStack.push_back(*scene);
}

const std::string& SceneStacker::Top() {
    if (sSceneStack.empty()) throw InvalidOperationError("The scene stack is empty.");
    return sSceneStack.back();
}

void SceneStacker::LoadScene(const std::string& scene) {
    Platform::SceneManager::LoadScene(scene);
    sSceneStack.push_back(scene);
}

Platform::Task<void> SceneStacker::LoadSceneAsync(std::string scene) {
    auto load = Platform::SceneManager::LoadSceneAsync(scene);
    sSceneStack.push_back(scene);
    co_await WaitDone(load);
}

void SceneStacker::ReloadScene() { Platform::SceneManager::LoadScene(Top()); }

Platform::Task<void> SceneStacker::ReloadSceneAsync() { co_await WaitDone(Platform::SceneManager::LoadSceneAsync(Top())); }

bool SceneStacker::CanBackScene() { return sSceneStack.size() > 1; }

void SceneStacker::BackScene() {
    // Also keeps back() valid after the pop: two names leave one to load, while a single name is
    // never popped.
    if (!CanBackScene()) return;
    sSceneStack.pop_back();
    Platform::SceneManager::LoadScene(sSceneStack.back());
}

Platform::Task<void> SceneStacker::BackSceneAsync() {
    if (!CanBackScene()) co_return;
    sSceneStack.pop_back();
    co_await WaitDone(Platform::SceneManager::LoadSceneAsync(sSceneStack.back()));
}

std::optional<std::string> SceneStacker::GetParentScene() {
    // Tested first because size() is unsigned and size() - 2 would wrap. With three names the
    // index below is 1, the middle one.
    if (sSceneStack.size() < 2) return std::nullopt;
    return sSceneStack[sSceneStack.size() - 2];
}

}  // namespace TovikCores::Tools
