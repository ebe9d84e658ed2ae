#pragma once
// Engine internals shared by the engine's own sources; not for game code.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Backend.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"

namespace Platform {

struct EngineState {
    Backend* backend = nullptr;
    double time = 0;
    float deltaTime = 0;
    float fixedTime = 0;
    int frameCount = 0;
    int physicsSteps = 0;
    Int2 screen{1, 1};
    Int2 notifiedScreen{1, 1};
    int targetFrameRate = -1;

    std::vector<std::shared_ptr<GameObject>> roots;
    // Every component ever attached, in creation order; the dead ones leave at the end of a frame.
    std::vector<std::shared_ptr<Component>> components;
    std::vector<std::shared_ptr<Object>> destroyed;
    std::vector<std::shared_ptr<Component>> pendingAwake;
    int buildDepth = 0;

    std::string activeScene;
    struct PendingLoad {
        std::string name;
        std::function<void()> build;
        std::shared_ptr<AsyncOperation> operation;
        int requestedFrame;
    };
    std::deque<PendingLoad> pendingLoads;

    // Rigid bodies with a move to carry out at the next physics step, in request order.
    std::vector<std::weak_ptr<Object>> pendingBodyMoves;

    std::vector<std::pair<int, Engine::InputListener>> inputListeners;
    int nextListenerId = 1;
};

EngineState& State();

// Destroys the objects not kept across loads, names the active scene and builds the new one;
// false when the builder threw (logged).
bool ActivateScene(const std::string& name, const std::function<void()>& build);

// Calls the engine's callbacks on components, each behind an exception boundary.
struct Lifecycle {
    using Callback = void (Component::*)();
    static constexpr Callback FixedUpdate = &Component::FixedUpdate;
    static constexpr Callback Update = &Component::Update;
    static constexpr Callback OnGUI = &Component::OnGUI;
    static constexpr Callback OnRectTransformDimensionsChange = &Component::OnRectTransformDimensionsChange;
    static void MarkDead(Object& object) { object.mDead = true; }
    static void Call(Component& component, Callback callback);
    // Delivers OnEnable or OnDisable when the component's effective state changed.
    static void Refresh(Component& component);
    // Marks the component dead, then OnDisable (when enabled) and OnDestroy (when awoken).
    static void Kill(Component& component);
    static void Awake(Component& component);
    static void StartIfDue(Component& component);
    static bool Started(const Component& component) { return component.mStarted; }
    static bool Delivered(const Component& component) { return component.mEnableDelivered; }
};

// While one exists, new components wait for its end to get Awake, then OnEnable; scopes nest.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    std::size_t mFirst;
};

}  // namespace Platform
