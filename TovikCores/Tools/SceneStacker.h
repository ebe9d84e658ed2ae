#pragma once
// The process-wide stack of scene names: loading a scene pushes its name, stepping back pops
// the top and loads the new top, and the parent scene is the name below the top.

#include <optional>
#include <string>
#include <vector>

#include "Platform/Tasks/Task.h"

namespace TovikCores::Tools {

class SceneStacker {
public:
    // First call only: marks the stack initialised and pushes the name when one is given.
    static void InitScene(const std::optional<std::string>& scene);

    // Loads at once, then pushes the name.
    static void LoadScene(const std::string& scene);
    // Starts the load, pushes the name at once, completes when the load is done.
    static Platform::Task<void> LoadSceneAsync(std::string scene);
    // Load the top scene again; an empty stack is an invalid-operation error.
    static void ReloadScene();
    static Platform::Task<void> ReloadSceneAsync();

    static bool CanBackScene();
    // With more than one name: pops the top and loads the new top; otherwise nothing.
    static void BackScene();
    static Platform::Task<void> BackSceneAsync();

    // The name below the top; none with fewer than two names.
    static std::optional<std::string> GetParentScene();

private:
    static const std::string& Top();

    static std::vector<std::string> sSceneStack;
    static bool sIsInitialization;
    // The stack outlives scenes, not the engine: the next engine run starts uninitialised and empty.
    static const bool sResetAtShutdown;
};

}  // namespace TovikCores::Tools
