/*
 * Pins down the order in which the engine runs its stages and callbacks, by having components,
 * coroutines and listeners append to one shared list that each test compares with the expected
 * sequence. Tests register scene builders by name, request loads, inject input through the
 * fixture's backend and then step the clock with Frames or StartScene. Most of the engine's work
 * waits for the next frame, so what has not happened yet matters as much as what has. Many tests
 * clear the list between setup and the frame they measure.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Base/Debug.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/Tasks/Awaitables.h"
#include "Platform/Tweens/Tween.h"
#include "tests/Support/EngineFixture.h"

using namespace Platform;

namespace {

// Shared by all recorders, coroutines and scene builders here. The FrameLoop constructor empties
// it, so nothing recorded by an earlier test, its teardown included, reaches the next one.
std::vector<std::string> gEvents;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag_) : tag(std::move(tag_)) {}
    std::string tag;
    bool failInUpdate = false;

protected:
    void Awake() override { gEvents.push_back(tag + ".Awake"); }
    void OnEnable() override { gEvents.push_back(tag + ".OnEnable"); }
    void Start() override { gEvents.push_back(tag + ".Start"); }
    // Records before it throws, so a failing Update still shows in the list.
    void Update() override {
        gEvents.push_back(tag + ".Update");
        if (failInUpdate) throw std::runtime_error("update failed");
    }
    void FixedUpdate() override { gEvents.push_back(tag + ".FixedUpdate"); }
    void OnDisable() override { gEvents.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { gEvents.push_back(tag + ".OnDestroy"); }
};

// Returns the component so that a test can change it afterwards, for example to set failInUpdate.
std::shared_ptr<Recorder> AddRecorder(GameObject& object, std::string tag) {
    return object.AddComponent<Recorder>(std::move(tag));
}

class FrameLoop : public TestSupport::EngineFixture {
protected:
    FrameLoop() { gEvents.clear(); }
};

}  // namespace

TEST_F(FrameLoop, SceneBuildAwakesAllThenEnablesThenStartsInTheFrame) {
    SceneManager::Register("A", [] {
        auto root = GameObject::Create("root");
        AddRecorder(*root, "a");
        auto child = GameObject::Create("child", root.get());
        AddRecorder(*child, "b");
        // The builder only assembles objects. Callbacks wait until it returns, so an Awake can
        // rely on the whole scene being there.
        EXPECT_TRUE(gEvents.empty()) << "no Awake while the builder runs";
    });
    auto load = SceneManager::LoadSceneAsync("A");
    EXPECT_FALSE(load->isDone);
    EXPECT_TRUE(gEvents.empty()) << "a load activates in the next frame";
    Frames(1, 0.01);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    // Each phase runs over all objects, parent before child, before the next begins: b is awake
    // before a is enabled. No FixedUpdate appears, as the clock stands at 0.01 s and a physics
    // step takes 0.02 s.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable", "a.Start",
                                                 "b.Start", "a.Update", "b.Update"}));
    gEvents.clear();
    Frames(1, 0.01);  // 0.02 s on the frame clock: one physics step
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update"}));
    EXPECT_FLOAT_EQ(Time::fixedTime(), 0.02f);
}

TEST_F(FrameLoop, UnknownSceneFailsAtOnceAndRequestsActivateOnePerFrame) {
    // An unknown name throws at the call itself, so no operation is left that would never finish.
    EXPECT_THROW(SceneManager::LoadSceneAsync("missing"), SceneNotFoundError);
    SceneManager::Register("A", [] { AddRecorder(*GameObject::Create("a"), "a"); });
    SceneManager::Register("B", [] { AddRecorder(*GameObject::Create("b"), "b"); });
    auto first = SceneManager::LoadSceneAsync("A");
    auto second = SceneManager::LoadSceneAsync("B");
    Frames();
    EXPECT_TRUE(first->isDone);
    EXPECT_FALSE(second->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    // Drops A's own start-up events, so that the list shows the change of scene alone: the old
    // scene's objects are disabled and destroyed before the new scene's first Awake.
    gEvents.clear();
    Frames();
    EXPECT_TRUE(second->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "b.Awake", "b.OnEnable", "b.Start",
                                                 "b.Update"}));
}

// A failed load is done as well as failed, so code that waits for isDone must also look at failed.
// The exception goes to the log instead of leaving the frame, and the next queued load still gets
// its turn.
TEST_F(FrameLoop, ABuilderThatThrowsEndsItsLoadAsFailed) {
    SceneManager::Register("Broken", [] { throw std::runtime_error("no ground"); });
    SceneManager::Register("A", [] {});
    auto broken = SceneManager::LoadSceneAsync("Broken");
    auto next = SceneManager::LoadSceneAsync("A");
    Frames();
    EXPECT_TRUE(broken->isDone);
    EXPECT_TRUE(broken->failed);
    EXPECT_EQ(backend.log.Lines().back(), (LoggedLine{LogType::Exception, "std::runtime_error: no ground"}));
    Frames();
    EXPECT_TRUE(next->isDone);
    EXPECT_FALSE(next->failed);
}

TEST_F(FrameLoop, LoadRequestedAsAFrameBeginsActivatesInTheNextFrame) {
    SceneManager::Register("A", [] {});
    std::shared_ptr<AsyncOperation> load;
    // A worker's log line reaches the main thread's listeners at the start of the next frame.
    int listener = Debug::AddLogListener([&load](std::string_view message, std::string_view, LogType) {
        if (message == "worker done") load = SceneManager::LoadSceneAsync("A");
    });
    // Joined before the frame runs, so the line is already queued when the frame begins and the
    // listener makes its request inside that frame.
    std::thread([] { Debug::Log("worker done"); }).join();
    Frames();
    // The listener holds a reference to the local load, so it must be gone before this test
    // returns.
    Debug::RemoveLogListener(listener);
    ASSERT_TRUE(load);
    EXPECT_FALSE(load->isDone) << "requested during this frame";
    Frames();
    EXPECT_TRUE(load->isDone);
}

TEST_F(FrameLoop, OneFrameRunsItsStagesInOrder) {
    struct Staged : Component {
        void Start() override { gEvents.push_back("Start"); }
        void Update() override { gEvents.push_back("Update"); }
        void FixedUpdate() override { gEvents.push_back("FixedUpdate"); }
        void OnGUI() override { gEvents.push_back("OnGUI"); }
    };
    struct Starting : Component {
        void Start() override { gEvents.push_back("Start"); }
    };
    auto kept = GameObject::Create("kept");
    // Without this the load of B below would destroy the object, and its FixedUpdate, Update and
    // OnGUI would be missing from the list.
    DontDestroyOnLoad(*kept);
    kept->AddComponent<Staged>();
    Frames(1, 0.01);  // started; no physics step yet
    SceneManager::Register("B", [] { gEvents.push_back("load"); });
    SceneManager::LoadSceneAsync("B");
    Engine::AddInputListener([](const InputEvent&) { gEvents.push_back("input"); });
    backend.Inject({});
    // Handed to the coroutines as a parameter, not captured: a parameter is copied into the
    // coroutine's frame, while captures would die with the temporary lambda before the first
    // resume.
    auto note = [](const char* stage) { gEvents.push_back(stage); };
    Forget([](decltype(note) noted) -> Task<void> {
        co_await NextPhysicsStep();
        noted("physics waiter");
    }(note));
    Forget([](decltype(note) noted) -> Task<void> {
        co_await NextFrame();
        noted("waiter");
    }(note));
    TweenFloat(0, 1, 0, [](float) { gEvents.push_back("tween"); });
    // Staged has already started in the setup frame, so this new component supplies the one Start
    // in the measured frame and shows that it falls between FixedUpdate and Update.
    kept->AddComponent<Starting>();
    gEvents.clear();
    // Brings the clock from 0.01 to 0.02 s, which makes exactly one physics step due.
    Frames(1, 0.01);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"load", "input", "physics waiter", "FixedUpdate", "Start", "Update",
                                                 "waiter", "tween", "OnGUI"}));
}

// The same builder runs twice. Keeping an object does not stop the second run from creating
// another of the same name, hence two Awakes and no OnDestroy.
TEST_F(FrameLoop, KeptObjectsSurviveLoads) {
    SceneManager::Register("A", [] {
        auto kept = GameObject::Create("kept");
        AddRecorder(*kept, "kept");
        DontDestroyOnLoad(*kept);
        GameObject::Create("gone");
    });
    StartScene("A");
    StartScene("A");
    auto destroyed = std::count(gEvents.begin(), gEvents.end(), "kept.OnDestroy");
    EXPECT_EQ(destroyed, 0);
    // the second build made a second kept object; both live
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "kept.Awake"), 2);
}

namespace {
// The pointer is taken by value, so the coroutine itself keeps the operation alive while it is
// suspended.
Task<void> WaitForLoad(std::shared_ptr<AsyncOperation> load) {
    auto done = [load] { return load->isDone; };
    co_await WaitUntil(done);
    gEvents.push_back("load waiter resumed");
}
// The condition counts its own calls and holds on the first, so tested tells how often it was
// tried. Both references must outlive the coroutine.
Task<void> CountFrames(int& tested, int& resumedInFrame) {
    co_await WaitUntil([&tested] { return ++tested > 0; });
    resumedInFrame = Time::frameCount();
}
}  // namespace

// Waiters are tested after Update, so code resumed by a finished load finds the new scene started
// and already updated once.
TEST_F(FrameLoop, LoadedSceneStartsBeforeTheLoadWaiterResumes) {
    SceneManager::Register("A", [] { AddRecorder(*GameObject::Create("a"), "a"); });
    Forget(WaitForLoad(SceneManager::LoadSceneAsync("A")));
    Frames();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                                 "load waiter resumed"}));
}

TEST_F(FrameLoop, WaiterRegisteredInAFrameIsFirstTestedInTheNext) {
    int tested = 0;
    int resumedInFrame = 0;
    SceneManager::Register("A", [&] {
        struct Starter : Component {
            int* tested;
            int* resumed;
            void Update() override {
                // Update runs every frame; the check on the frame number keeps it from starting a
                // second waiter in frame 2, which would spoil the count.
                if (Time::frameCount() == 1) Forget(CountFrames(*tested, *resumed));
            }
        };
        auto starter = GameObject::Create("s")->AddComponent<Starter>();
        starter->tested = &tested;
        starter->resumed = &resumedInFrame;
    });
    StartScene("A");
    EXPECT_EQ(tested, 0) << "registered in frame 1's Update: not tested in frame 1's waiter stage";
    Frames();
    EXPECT_EQ(tested, 1);
    EXPECT_EQ(resumedInFrame, 2);
}

// An exception ends only the callback that threw it. b is updated twice, once in the frame run by
// StartScene and once in Frames, although a fails before it.
TEST_F(FrameLoop, FailingCallbackIsLoggedAndTheFrameGoesOn) {
    SceneManager::Register("A", [] {
        AddRecorder(*GameObject::Create("a"), "a")->failInUpdate = true;
        AddRecorder(*GameObject::Create("b"), "b");
    });
    StartScene("A");
    Frames();
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "b.Update"), 2);
    ASSERT_FALSE(backend.log.Lines().empty());
    EXPECT_EQ(backend.log.Lines().back(), (LoggedLine{LogType::Exception, "std::runtime_error: update failed"}));
}

// OnEnable and OnDisable follow the combined state, active in the hierarchy and enabled. Only the
// first and last of the four changes alter it: disabling under an inactive root, or activating the
// root while the component is disabled, calls nothing. Start still comes once, in the next frame.
TEST_F(FrameLoop, ActiveAndEnabledDriveOnEnableAndOnDisable) {
    auto root = GameObject::Create("root");
    auto child = GameObject::Create("child", root.get());
    auto recorder = AddRecorder(*child, "c");
    EXPECT_EQ(gEvents, (std::vector<std::string>{"c.Awake", "c.OnEnable"})) << "outside a build: at once";
    gEvents.clear();
    root->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    recorder->SetEnabled(false);
    root->SetActive(true);
    recorder->SetEnabled(true);
    Frames();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Start", "c.Update"}));
}

TEST_F(FrameLoop, TransformComposesParents) {
    auto root = GameObject::Create("root");
    root->localPosition = {1, 2};
    root->localScale = {2, 3, 1};
    auto child = GameObject::Create("child", root.get());
    child->localPosition = {1, 1};
    // Parent position plus scaled local position: 1 + 2 * 1 = 3 and 2 + 3 * 1 = 5. SetPosition
    // inverts this: (5 - 1) / 2 = 2 and (8 - 2) / 3 = 2.
    EXPECT_EQ(child->position(), (Float3{3, 5, 0}));
    child->SetPosition({5, 8});
    EXPECT_EQ(child->localPosition, (Float3{2, 2, 0}));
    EXPECT_EQ(child->lossyScale(), (Float3{2, 3, 1}));
    // Unparenting keeps the local position, not the place in the world, so the child jumps from
    // (5, 8) to (2, 2).
    child->SetParent(nullptr);
    EXPECT_EQ(child->position(), (Float3{2, 2, 0}));
}

TEST_F(FrameLoop, InstantiateAwakesBeforeItReturns) {
    Resources::Register("Placements/Thing", [](GameObject& root) {
        AddRecorder(root, "t");
        GameObject::Create("inner", &root);
    });
    auto parent = GameObject::Create("parent");
    auto made = Instantiate(*Resources::Load("Placements/Thing"), parent.get());
    // One Awake and no Start: loading the resource wakes nothing, and the copy's Start is left to
    // a later frame.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
    EXPECT_EQ(made->name(), "Thing");
    EXPECT_EQ(made->parent(), parent.get());
    ASSERT_EQ(made->children().size(), 1u);
    // An unregistered path gives null and does not throw, so a result must be checked before it is
    // dereferenced as above.
    EXPECT_EQ(Resources::Load("Placements/None"), nullptr);
}

TEST_F(FrameLoop, ScreenChangeReachesRectCallbacksAndNoSideIsZero) {
    struct RectWatcher : Component {
        int changes = 0;
        void OnRectTransformDimensionsChange() override { ++changes; }
    };
    auto watcher = GameObject::Create("w")->AddComponent<RectWatcher>();
    EXPECT_EQ(watcher->changes, 1) << "once when enabled";
    Frames();
    EXPECT_EQ(watcher->changes, 1);
    // A side of 0 is raised to 1 while the other is kept. The change brings one callback, and a
    // frame with an unchanged size brings none.
    backend.SetScreenSize({0, 300});
    Frames();
    EXPECT_EQ(watcher->changes, 2);
    EXPECT_EQ(Screen::size(), (Int2{1, 300}));
}

namespace {
InputEvent Key(InputEvent::EType type, std::string key) {
    InputEvent event;
    event.type = type;
    event.key = std::move(key);
    return event;
}
}  // namespace

TEST_F(FrameLoop, InputEventsReachListenersInOrder) {
    std::vector<std::string> keys;
    int id = Engine::AddInputListener([&](const InputEvent& event) { keys.push_back(event.key); });
    backend.Inject(Key(InputEvent::EType::KeyDown, "w"));
    backend.Inject(Key(InputEvent::EType::KeyUp, "w"));
    Frames();
    // The listener refers to the local keys, so it is removed before the test ends; the "a"
    // injected afterwards must not show up.
    Engine::RemoveInputListener(id);
    backend.Inject(Key(InputEvent::EType::KeyDown, "a"));
    Frames();
    EXPECT_EQ(keys, (std::vector<std::string>{"w", "w"}));
}

TEST_F(FrameLoop, ObjectDestroyedByAnEarlierUpdateGetsNoMoreCallbacks) {
    struct Killer : Component {
        std::shared_ptr<GameObject> victim;
        void Update() override {
            if (victim) Destroy(*victim);
            // Dropping the pointer makes the kill happen once, as Update runs again in the second
            // frame.
            victim.reset();
        }
    };
    SceneManager::Register("A", [] {
        // Created before the victim, so its Update comes first. The victim has been started by
        // then, because all Starts precede the Updates, but its own Update never runs.
        auto killer = GameObject::Create("killer")->AddComponent<Killer>();
        auto victim = GameObject::Create("victim");
        AddRecorder(*victim, "v");
        killer->victim = victim;
    });
    StartScene("A");
    Frames();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"v.Awake", "v.OnEnable", "v.Start", "v.OnDisable", "v.OnDestroy"}));
}

TEST_F(FrameLoop, PhysicsWaitersResumeBeforeFixedUpdateOfTheirStep) {
    AddRecorder(*GameObject::Create("r"), "r");
    Frames();  // started
    gEvents.clear();
    // The lambda captures nothing, so the coroutine can resume after the temporary lambda is gone.
    Forget([]() -> Task<void> {
        co_await NextPhysicsStep();
        gEvents.push_back("waiter");
    }());
    Frames();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"waiter", "r.FixedUpdate", "r.Update"}));
}
