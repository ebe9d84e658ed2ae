/*
 * Finds scene builders by name and replaces the current scene with a new one. A load either runs
 * ActivateScene at once or joins a queue in the engine state, which the frame loop serves. Old
 * roots are destroyed before the new name is set, so their OnDestroy still sees the previous
 * scene's name.
 */
#include "Platform/Engine/SceneManager.h"

#include <map>

#include "Platform/Base/Debug.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/EngineState.h"

namespace Platform {

namespace {
std::map<std::string, std::function<void()>>& Builders() {
    static std::map<std::string, std::function<void()>> builders;
    return builders;
}

// Scenes are registered for one run of the engine, so a test's scenes never reach the next one.
const bool sClearedAtShutdown = Engine::AddShutdownReset([] { Builders().clear(); });

const std::function<void()>& BuilderOf(const std::string& name) {
    auto found = Builders().find(name);
    if (found == Builders().end()) throw SceneNotFoundError("Scene '" + name + "' is not registered.");
    return found->second;
}
}  // namespace

bool ActivateScene(const std::string& name, const std::function<void()>& build) {
    auto& state = State();
    // Destroy erases from the live root list, so the loop walks a copy.
    auto roots = state.roots;
    for (auto& root : roots)
        if (!root->persistent()) Destroy(*root);
    state.activeScene = name;
    // Opened after the old scene is gone and held across the builder, so components get Awake only
    // once the fields of all the new objects are set.
    BuildScope scope;
    try {
        build();
        return true;
    } catch (...) {
        Debug::LogException(std::current_exception());
        return false;
    }
}

void SceneManager::Register(const std::string& name, std::function<void()> builder) {
    Builders()[name] = std::move(builder);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    // The builder is copied at request time, so registering the name again does not alter a queued
    // load. An unknown name throws here before anything is queued.
    State().pendingLoads.push_back({name, BuilderOf(name), operation, State().frameCount});
    return operation;
}

void SceneManager::LoadScene(const std::string& name) { ActivateScene(name, BuilderOf(name)); }

const std::string& SceneManager::ActiveSceneName() { return State().activeScene; }

}  // namespace Platform
