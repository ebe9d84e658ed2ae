/*
 * Runs the frame loop and the component lifecycle over one process-wide EngineState. Start must
 * come before Frame, which calls through the backend pointer that Start stores. A frame updates
 * clock and screen size, activates at most one pending scene, then runs input, physics, starts,
 * updates, waiters, tweens, freeing, GUI and presentation in that order. Component callbacks go
 * through Lifecycle::Call, which logs what they throw, so one failing component does not stop the
 * frame. Shutdown destroys objects until none are left, then resets the state.
 */
#include "Platform/Engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Base/Debug.h"
#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/EngineState.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/Input/InputDevices.h"
#include "Platform/Physics/Rigidbody2D.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Tasks/Scheduler.h"
#include "Platform/Tweens/Tween.h"
#include "Platform/Ui/Gui.h"

namespace Platform {

namespace {

constexpr double PhysicsStep = 0.02;

Int2 Clamped(Int2 size) { return {std::max(size.x, 1), std::max(size.y, 1)}; }

// Calls callback on every live, enabled, active component that existed when the stage began;
// those created during the stage wait for the next frame.
template <typename Filter> void ForEachComponent(Lifecycle::Callback callback, Filter filter) {
    auto& components = State().components;
    // Indexes up to a fixed count, not iterators, because a callback may add components and
    // reallocate the vector.
    std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i].get();
        if (Lifecycle::Delivered(*component) && filter(*component)) Lifecycle::Call(*component, callback);
    }
}

void ActivateNextLoad() {
    auto& state = State();
    // A request made as this frame began (by a log listener) waits for the next one.
    if (state.pendingLoads.empty() || state.pendingLoads.front().requestedFrame >= state.frameCount) return;
    // Taken off the queue before activation, since the scene's builder may request further loads.
    // Later entries wait: a request made in frame 5 activates in frame 6 at the earliest, the one
    // behind it in frame 7.
    auto load = std::move(state.pendingLoads.front());
    state.pendingLoads.pop_front();
    // Set before isDone, so whoever sees the operation done also sees its result.
    load.operation->failed = !ActivateScene(load.name, load.build);
    load.operation->isDone = true;
}

void DispatchInput() {
    auto& state = State();
    for (const auto& event : state.backend->PollEvents()) {
        Ui::EventSystem::Dispatch(event);
        Input::InputDevices::Main().Feed(event);
        // Copied for each event, so a listener may add or remove listeners; the change takes
        // effect from the next event.
        auto listeners = state.inputListeners;
        for (auto& [id, listener] : listeners) {
            try {
                listener(event);
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        }
    }
    // Start sets both sizes alike, so the first frame reports a change only if the size has really
    // changed since.
    if (state.screen != state.notifiedScreen) {
        state.notifiedScreen = state.screen;
        ForEachComponent(Lifecycle::OnRectTransformDimensionsChange, [](Component&) { return true; });
    }
}

void RunPhysicsSteps() {
    auto& state = State();
    // Steps due since time 0, not per frame, so no remainder is lost: at 0.05 s two are due, and a
    // single 0.1 s frame runs five. The 1e-6 absorbs rounding, so a quotient of 2.9999999 counts
    // as 3.
    auto due = static_cast<int>(std::floor(state.time / PhysicsStep + 1e-6));
    while (state.physicsSteps < due) {
        ++state.physicsSteps;
        state.fixedTime = static_cast<float>(state.physicsSteps * PhysicsStep);
        Physics::ApplyBodyMoves();
        Detail::RunPhysicsWaiters(state.physicsSteps);
        // Starts run after physics in a frame, so a newly started component gets Update in that
        // frame but FixedUpdate in a later one.
        ForEachComponent(Lifecycle::FixedUpdate, Lifecycle::Started);
    }
}

void RunStarts() {
    auto& components = State().components;
    // A component created by a Start lies beyond this count and is started next frame at the
    // earliest.
    std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) Lifecycle::StartIfDue(*components[i]);
}

void FreeDestroyed() {
    auto& state = State();
    std::erase_if(state.components, [](auto& component) { return !component->IsAlive(); });
    // Freeing may run destructors that destroy more; take the list first.
    while (!state.destroyed.empty()) {
        // The old list is freed at the end of each pass; whatever its destructors add lands in the
        // cleared list and is taken by the next pass.
        auto destroyed = std::move(state.destroyed);
        state.destroyed.clear();
    }
}

std::vector<std::function<void()>>& ShutdownResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

EngineState& State() {
    static EngineState state;
    return state;
}

void Lifecycle::Call(Component& component, Callback callback) {
    try {
        (component.*callback)();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

void Lifecycle::Refresh(Component& component) {
    auto object = component.mGameObject.lock();
    bool enabled = component.IsAlive() && component.mAwoken && component.mEnabled && object &&
                   object->activeInHierarchy();
    if (enabled == component.mEnableDelivered) return;
    // Recorded before the callback, so a nested Refresh compares with the new state. If OnEnable
    // disables its own component, the nested call delivers OnDisable and clears the flag, and the
    // dimensions callback below is skipped.
    component.mEnableDelivered = enabled;
    if (!enabled) return Call(component, &Component::OnDisable);
    Call(component, &Component::OnEnable);
    if (component.mEnableDelivered) Call(component, &Component::OnRectTransformDimensionsChange);
}

void Lifecycle::Kill(Component& component) {
    if (!component.IsAlive()) return;
    // Marked dead first, so a Kill from within the callbacks returns at once and Refresh cannot
    // enable the component again.
    MarkDead(component);
    if (component.mEnableDelivered) {
        component.mEnableDelivered = false;
        Call(component, &Component::OnDisable);
    }
    if (component.mAwoken) Call(component, &Component::OnDestroy);
}

void Lifecycle::Awake(Component& component) {
    if (!component.IsAlive() || component.mAwoken) return;
    component.mAwoken = true;
    Call(component, &Component::Awake);
}

void Lifecycle::StartIfDue(Component& component) {
    if (!component.mEnableDelivered || component.mStarted) return;
    // Set before the call, so a Start that throws is not repeated and the component still gets its
    // updates.
    component.mStarted = true;
    Call(component, &Component::Start);
}

// mFirst marks where this scope's components begin in the shared list, which lets scopes nest:
// with 2 already waiting and 3 added here, the destructor takes indexes 2 to 4 and leaves the
// first 2 to the outer scope.
BuildScope::BuildScope() : mFirst(State().pendingAwake.size()) { ++State().buildDepth; }

BuildScope::~BuildScope() {
    auto& state = State();
    --state.buildDepth;
    std::vector<std::shared_ptr<Component>> built(state.pendingAwake.begin() + static_cast<std::ptrdiff_t>(mFirst),
                                                  state.pendingAwake.end());
    // Cut back before any callback runs, since an Awake may open a scope of its own on the same
    // list.
    state.pendingAwake.resize(mFirst);
    // Two passes, so each component built here has had its Awake before the first OnEnable runs.
    for (auto& component : built) Lifecycle::Awake(*component);
    for (auto& component : built) Lifecycle::Refresh(*component);
}

void Engine::Start(Backend& backend) {
    auto& state = State();
    // Only the address is kept, so the backend must outlive the frames run with it.
    state.backend = &backend;
    state.screen = state.notifiedScreen = Clamped(backend.ScreenSize());
    Debug::BindMainThread();
}

void Engine::Frame() {
    auto& state = State();
    double delta = state.backend->FrameDelta();
    ++state.frameCount;
    state.deltaTime = static_cast<float>(delta);
    state.time += delta;
    state.screen = Clamped(state.backend->ScreenSize());
    Debug::DispatchPending();

    ActivateNextLoad();
    DispatchInput();
    RunPhysicsSteps();
    RunStarts();
    ForEachComponent(Lifecycle::Update, Lifecycle::Started);
    Detail::RunFrameWaiters(state.frameCount);
    Detail::UpdateTweens(delta, state.frameCount);

    // Freed only after the update stages, so components destroyed there stay in memory until this
    // point; those destroyed in OnGUI wait for the next frame.
    FreeDestroyed();
    Ui::Gui::BeginFrame();
    ForEachComponent(Lifecycle::OnGUI, [](Component&) { return true; });
    state.backend->Present(state.targetFrameRate);
}

void Engine::Shutdown() {
    auto& state = State();
    Detail::SetShuttingDown(true);
    state.pendingLoads.clear();
    // Killed tweens resume their awaiters and cancelled waiters unwind theirs, which may create
    // objects and waits again; repeat until nothing is left.
    bool more = true;
    while (more) {
        // A copy, because destroying a root may change the list being walked.
        auto roots = state.roots;
        for (auto& root : roots) Destroy(*root);
        more = Detail::KillAllTweens();
        // The call stands left of the || so that it runs even when tweens were killed.
        more = Detail::CancelWaiters() || more;
        more = more || !state.roots.empty();
    }
    FreeDestroyed();
    Input::InputDevices::Main().Clear();
    Ui::EventSystem::Reset();
    Detail::SetShuttingDown(false);
    state = EngineState{};
    // Runs last, on the fresh state. The resets are kept outside EngineState and so apply to each
    // later Shutdown too.
    for (auto& reset : ShutdownResets()) reset();
}

bool Engine::AddShutdownReset(std::function<void()> reset) {
    ShutdownResets().push_back(std::move(reset));
    // The constant result lets a static variable's initialiser do the registering.
    return true;
}

int Engine::AddInputListener(InputListener listener) {
    auto& state = State();
    state.inputListeners.emplace_back(state.nextListenerId, std::move(listener));
    // Returns the id just stored, then advances the counter.
    return state.nextListenerId++;
}

void Engine::RemoveInputListener(int id) {
    std::erase_if(State().inputListeners, [id](auto& entry) { return entry.first == id; });
}

double Time::time() { return State().time; }
float Time::deltaTime() { return State().deltaTime; }
float Time::fixedTime() { return State().fixedTime; }
int Time::frameCount() { return State().frameCount; }
int Time::physicsStepCount() { return State().physicsSteps; }

Int2 Screen::size() { return State().screen; }
int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

std::string Clipboard::GetText() {
    auto* backend = State().backend;
    return backend ? backend->GetClipboardText() : std::string();
}

void Clipboard::SetText(const std::string& text) {
    if (auto* backend = State().backend) backend->SetClipboardText(text);
}

}  // namespace Platform
