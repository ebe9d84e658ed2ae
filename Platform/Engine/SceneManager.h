#pragma once
// Scenes are builder functions registered by name. A builder creates the scene's objects and
// sets their fields; after it has run, every new component gets Awake, then the enabled ones
// OnEnable. Start comes in the frame loop.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Platform {

class SceneNotFoundError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A requested scene load; isDone is set once the scene has been built.
struct AsyncOperation {
    bool isDone = false;
    // Set with isDone when the scene's builder threw (the engine logs the exception).
    bool failed = false;
};

class SceneManager {
public:
    // Registers (or replaces) the builder of a scene.
    static void Register(const std::string& name, std::function<void()> builder);

    // Activates no earlier than the start of the next frame: destroys the objects not kept
    // across loads, sets the active scene's name, builds the scene, sets isDone. Requests
    // activate in request order, one per frame. An unknown name throws SceneNotFoundError at once.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // The same, carried out at once.
    static void LoadScene(const std::string& name);

    // Empty before the first load.
    static const std::string& ActiveSceneName();
};

}  // namespace Platform
