// The game's keys and pointer through the real input actions, on the headless engine (one physics
// step per frame). Steps are counted from the frame in which a test's first event arrives, so a
// swipe at step 0 is the press itself.

#include "Scripts/Scenes/Games/Components/GameInput.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Render/Camera.h"
#include "tests/Support/EngineFixture.h"
#include "tests/Support/LogCapture.h"

namespace {

using Platform::GameObject;
using Platform::InputEvent;
using Scenes::Games::Components::GameInput;
using EType = InputEvent::EType;

// Every command, with the step (relative to the test's start) at which it came.
class RecordingCallback : public GameInput::ICallback {
public:
    explicit RecordingCallback(const int& base) : mBase(base) {}
    void Return() override { Add("Return"); }
    void Swipe(Int2 direction) override { Add("Swipe " + direction.ToString()); }
    void Undo() override { Add("Undo"); }
    void Redo() override { Add("Redo"); }
    void Reset() override { Add("Reset"); }

    std::vector<std::string> calls;

private:
    void Add(const std::string& call) {
        // A call 12 steps after the base reads "Swipe (0, 1) @12". The step is taken when the
        // command arrives, so two commands in one frame carry the same number and are told apart
        // only by their order.
        calls.push_back(call + " @" + std::to_string(Platform::Time::physicsStepCount() - mBase));
    }
    // Held by reference because the fixture moves its mBase after building the recorder. A copy
    // would keep counting from 0.
    const int& mBase;
};

InputEvent Key(const char* key, bool down) { return {down ? EType::KeyDown : EType::KeyUp, key, false, {}, -1}; }
InputEvent Pointer(EType type, Float2 at, int pointerId = -1) { return {type, {}, false, at, pointerId}; }

// The screen's centre; with the camera's orthographic size 5 on the 1920-pixel-high screen a
// world unit is 192 pixels, so a drag swipes once its squared length passes 0.5 (136 pixels).
constexpr Float2 Centre{540, 960};

// Builds a camera and one input component, then records commands and log lines against the same
// base step, so tests can state both as small step numbers.
class GameInputTest : public TestSupport::EngineFixture {
protected:
    GameInputTest() {
        // Registered before the components exist, so lines logged while they are created are kept
        // too. Those carry steps counted from 0, since mBase is set only at the end.
        mListener = Platform::Debug::AddLogListener([this](std::string_view message, std::string_view, Platform::LogType) {
            mLines.emplace_back(std::string(message), Platform::Time::physicsStepCount() - mBase);
        });
        GameObject::Create("Main Camera")->AddComponent<Platform::Render::Camera>();
        input = GameObject::Create("Input")->AddComponent<GameInput>();
        input->callback = recorder;
        // The components live through one frame before the base is taken, so events injected
        // afterwards arrive at step 0.
        Frames(1);
        mBase = Platform::Time::physicsStepCount();
    }
    // The listener captures this and writes to mLines, so it has to go before the members are
    // destroyed.
    ~GameInputTest() override { Platform::Debug::RemoveLogListener(mListener); }

    // Runs steps frames of one physics step each; events[i] arrive in the frame of step i.
    void Run(int steps, const std::map<int, std::vector<InputEvent>>& events = {}) {
        for (int step = 0; step < steps; ++step) {
            // A step without an entry injects nothing. The events of one step all go in before its
            // frame, in list order, so a press and its release can share a frame. An entry at or
            // beyond steps is never injected.
            if (auto found = events.find(step); found != events.end())
                for (const auto& event : found->second) backend.Inject(event);
            Frames(1);
        }
    }
    // Counts steps afresh from the next frame on.
    void CountAfresh() {
        // Only the commands are cleared; mLines keeps the lines of earlier cases with the steps
        // they had then.
        recorder->calls.clear();
        mBase = Platform::Time::physicsStepCount();
    }

    // The steps at which the line was logged.
    std::vector<int> StepsOf(const std::string& message) const {
        std::vector<int> steps;
        // The whole message must match, and a line logged twice in one step gives that step twice.
        for (const auto& [line, step] : mLines)
            if (line == message) steps.push_back(step);
        return steps;
    }

    TestSupport::LogCapture log;
    int mBase = 0;
    std::shared_ptr<RecordingCallback> recorder = std::make_shared<RecordingCallback>(mBase);
    std::shared_ptr<GameInput> input;

private:
    int mListener = 0;
    std::vector<std::pair<std::string, int>> mLines;
};

TEST_F(GameInputTest, DirectionsNeedMoreThanTheThreshold) {
    struct Case {
        Float2 v;
        Int2 direction;
    };
    // The threshold lies between 0.71, which gives no direction, and 0.711, which does. When both
    // axes pass it, x wins even if y is larger: (0.711, 0.9) gives (1, 0).
    const Case cases[] = {
        {{1, 0}, {1, 0}},           {{-1, 0}, {-1, 0}},          {{0, 1}, {0, 1}},        {{0, -1}, {0, -1}},
        {{0.7071f, 0.7071f}, {0, 0}}, {{0.71f, 0.71f}, {0, 0}},  {{0.711f, 0.9f}, {1, 0}}, {{-0.72f, 0.72f}, {-1, 0}},
        {{0.5f, 0.72f}, {0, 1}},    {{0.2f, -0.75f}, {0, -1}},   {{0, 0}, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(GameInput::GetDirection(c.v), c.direction) << c.v;
}

TEST_F(GameInputTest, KeySwipesComeAtOnceAndRepeatAtThePhysicsStepsOfTheirInstants) {
    // The cases pin down that the direction is fixed when the press starts and lasts until the
    // value returns to zero. Adding D to W changes the value but not the repeated direction, while
    // A with D sums to zero and ends the repeat. A press at step 8 is due at 0.16 + 0.25 = 0.41 s,
    // which the end of step 20 (0.42 s) passes.
    struct Case {
        const char* name;
        std::map<int, std::vector<InputEvent>> events;
        std::vector<std::string> calls;
    };
    // Default timing: a press at step 0 (time s) repeats at the steps that reach s + 0.25, 0.45,
    // 0.65: steps 12, 22, 32 (their end, one step later, passes the instant).
    const std::vector<Case> cases = {
        {"W held", {{0, {Key("w", true)}}}, {"Swipe (0, 1) @0", "Swipe (0, 1) @12", "Swipe (0, 1) @22", "Swipe (0, 1) @32"}},
        {"the arrows swipe too", {{0, {Key("leftarrow", true)}}, {14, {Key("leftarrow", false)}}},
         {"Swipe (-1, 0) @0", "Swipe (-1, 0) @12"}},
        {"W then also D keeps repeating up", {{0, {Key("w", true)}}, {5, {Key("d", true)}}},
         {"Swipe (0, 1) @0", "Swipe (0, 1) @12", "Swipe (0, 1) @22", "Swipe (0, 1) @32"}},
        {"releasing W while D stays held still repeats up",
         {{0, {Key("w", true)}}, {5, {Key("d", true)}}, {15, {Key("w", false)}}},
         {"Swipe (0, 1) @0", "Swipe (0, 1) @12", "Swipe (0, 1) @22", "Swipe (0, 1) @32"}},
        {"releasing all keys stops", {{0, {Key("w", true)}}, {5, {Key("d", true)}}, {15, {Key("w", false), Key("d", false)}}},
         {"Swipe (0, 1) @0", "Swipe (0, 1) @12"}},
        {"a new press starts its own delay", {{0, {Key("s", true)}}, {3, {Key("s", false)}}, {8, {Key("d", true)}}},
         {"Swipe (0, -1) @0", "Swipe (1, 0) @8", "Swipe (1, 0) @20", "Swipe (1, 0) @30"}},
        {"opposite keys cancel, and the repeat with them", {{0, {Key("a", true)}}, {4, {Key("d", true)}}},
         {"Swipe (-1, 0) @0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountAfresh();
        // 35 steps take in the repeats at 12, 22 and 32 but stop short of the next one at 42.
        Run(35, c.events);
        EXPECT_EQ(recorder->calls, c.calls);
        // Some cases end with keys still down. Without these releases, and the frame that takes
        // them in, the next case's press would only change a held value instead of starting a new
        // swipe.
        for (const char* key : {"w", "a", "s", "d", "leftarrow"}) backend.Inject(Key(key, false));
        Frames(1);
    }
}

TEST_F(GameInputTest, AKeyPressLogsItsValueStraightToTheEngineLog) {
    // At step 2 the value passes through zero between D's release and its second press, all within
    // one frame, so a new swipe starts and logs (1, 0).
    Run(3, {{0, {Key("w", true)}}, {1, {Key("d", true)}}, {2, {Key("w", false), Key("d", false), Key("d", true)}}});
    EXPECT_EQ(StepsOf("Swipe ctx.value:(0, 1)"), (std::vector<int>{0})) << "a changed value while held logs nothing";
    EXPECT_EQ(StepsOf("Swipe ctx.value:(1, 0)"), (std::vector<int>{2}));
}

TEST_F(GameInputTest, TwoKeysReportedTogetherGiveNoSwipeAndClearTheHeldDirection) {
    // Held while the input is off, W and D are reported together when it comes on.
    input->gameObject().SetActive(false);
    Run(2, {{0, {Key("w", true), Key("d", true)}}});
    input->gameObject().SetActive(true);
    Run(40);
    // Two keys give a vector of length 1, so each part is 1 / 1.414 = 0.7071, below what
    // GetDirection needs.
    EXPECT_EQ(StepsOf("Swipe ctx.value:(0.707107, 0.707107)").size(), 1u);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_TRUE(StepsOf("[GameInput.FixedUpdate] Repeat swipe").empty());

    // The same report while a drag swipe is held clears it.
    Run(3, {{0, {Key("w", false), Key("d", false), Pointer(EType::PointerDown, Centre)}},
            {1, {Pointer(EType::PointerMove, Centre + Float2{300, 0})}}});
    // 300 pixels are 1.56 world units, well past the threshold. The pointer is never released, so
    // this swipe would repeat from twelve steps later.
    ASSERT_EQ(recorder->calls.size(), 1u);
    auto& swipe = input->inputActions->Game().Swipe();
    // Raises the action's started event by hand, so the handler sees a diagonal report while the
    // drag is still down.
    swipe.started.Invoke({swipe, Platform::Input::InputActionPhase::Started, {0.7071f, -0.7071f}});
    Run(40);
    EXPECT_EQ(recorder->calls.size(), 1u) << "no repeat after the diagonal";
}

TEST_F(GameInputTest, WithoutACallbackAHeldKeyStillLogsEachRepeat) {
    input->callback = nullptr;
    Run(35, {{0, {Key("w", true)}}});
    // The repeat timer runs and logs whether or not anyone receives the swipe.
    EXPECT_EQ(StepsOf("[GameInput.FixedUpdate] Repeat swipe"), (std::vector<int>{12, 22, 32}));
    EXPECT_TRUE(recorder->calls.empty());

    // Connected again, the key still held goes on repeating.
    input->callback = recorder;
    // Steps go on from 35, so these ten cover 35 to 44. The fourth repeat is due at 0.85 s, passed
    // by the end of step 42 (0.86 s).
    Run(10);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Swipe (0, 1) @42"}));
}

TEST_F(GameInputTest, RepeatTimingFollowsTheSceneData) {
    // Both values differ from the default 0.25 and 0.2, and must be set before the press whose
    // repeats they time.
    input->repeatDelay = 0.11f;
    input->repeatInterval = 0.3f;
    Run(40, {{0, {Key("w", true)}}});
    // instants s + 0.11, 0.41, 0.71, first passed by the ends of steps 5, 20, 35
    EXPECT_EQ(StepsOf("[GameInput.FixedUpdate] Repeat swipe"), (std::vector<int>{5, 20, 35}));
}

TEST_F(GameInputTest, CommandKeysAndReturn) {
    struct Case {
        const char* key;
        std::string call;
        bool logsReturn;
    };
    const Case cases[] = {{"z", "Undo @0", false},      {"x", "Redo @0", false},     {"r", "Reset @0", false},
                          {"escape", "Return @0", true}, {"b", "Return @0", true},   {"backspace", "Return @0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        CountAfresh();
        // Log lines pile up over the cases, so the count before the press is subtracted
        // afterwards.
        std::size_t returns = StepsOf("[GameInput.OnReturn] Return").size();
        Run(20, {{0, {Key(c.key, true)}}, {10, {Key(c.key, false)}}});
        EXPECT_EQ(recorder->calls, (std::vector<std::string>{c.call})) << "once per press, never repeated";
        EXPECT_EQ(StepsOf("[GameInput.OnReturn] Return").size() - returns, c.logsReturn ? 1u : 0u);
        Run(1);
    }
    input->callback = nullptr;
    Run(1, {{0, {Key("escape", true), Key("escape", false)}}});
    // Three from escape, b and backspace in the table, and one from this press, which counts
    // although it is released in the same frame.
    EXPECT_EQ(StepsOf("[GameInput.OnReturn] Return").size(), 4u) << "logged without a callback too";
}

TEST_F(GameInputTest, ADragSwipesOncePerPressBeyondATenthOfTheOrthographicSize) {
    struct Case {
        const char* name;
        std::map<int, std::vector<InputEvent>> events;
        std::vector<std::string> calls;
    };
    // down takes a screen position, but move and up take offsets from Centre. In the (0, 0) case
    // move({460, -660}) is therefore (1000, 300), and the swipe goes up because the drag is
    // measured from there, not from the corner.
    const auto down = [](Float2 at, int id = -1) { return Pointer(EType::PointerDown, at, id); };
    const auto move = [](Float2 by, int id = -1) { return Pointer(EType::PointerMove, Centre + by, id); };
    const auto up = [](Float2 by, int id = -1) { return Pointer(EType::PointerUp, Centre + by, id); };
    const std::vector<Case> cases = {
        // 120 pixels: squared 0.39, at most 0.5 (it would pass a test against 0.5 squared or unsquared)
        {"a short drag swipes nothing", {{0, {down(Centre), move({120, 0}), up({120, 0})}}}, {}},
        {"the first report beyond it swipes, later ones nothing",
         {{0, {down(Centre), move({120, 0})}}, {1, {move({140, 0})}}, {2, {move({600, 0}), move({0, -600})}}, {3, {up({0, -600})}}},
         {"Swipe (1, 0) @1"}},
        {"left", {{0, {down(Centre), move({-141, -20})}}, {1, {up({-141, -20})}}}, {"Swipe (-1, 0) @0"}},
        {"up", {{0, {down(Centre), move({30, 200})}}, {1, {up({30, 200})}}}, {"Swipe (0, 1) @0"}},
        {"down", {{0, {down(Centre), move({0, -150})}}, {1, {up({0, -150})}}}, {"Swipe (0, -1) @0"}},
        {"45 degrees swipes nothing and keeps the press",
         {{0, {down(Centre), move({200, 200}), move({-300, -300})}}, {1, {move({200, 700})}}, {2, {up({200, 700})}}},
         {"Swipe (0, 1) @1"}},
        {"a press at (0, 0) starts at the first report",
         {{0, {down({0, 0}), move({460, -660})}}, {1, {move({460, -360})}}, {2, {up({460, -360})}}},
         {"Swipe (0, 1) @1"}},
        {"a held drag repeats until released", {{0, {down(Centre), move({300, 0})}}, {15, {up({300, 0})}}},
         {"Swipe (1, 0) @0", "Swipe (1, 0) @12"}},
        {"a touch drags like the mouse", {{0, {down(Centre, 3), move({0, -300}, 3)}}, {1, {up({0, -300}, 3)}}},
         {"Swipe (0, -1) @0"}},
        {"each press swipes once", {{0, {down(Centre), move({300, 0}), up({300, 0}), down(Centre), move({-300, 0})}}, {1, {up({-300, 0})}}},
         {"Swipe (1, 0) @0", "Swipe (-1, 0) @0"}},
        {"moving without a press swipes nothing", {{0, {move({300, 0}), move({-300, 0})}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountAfresh();
        // Thirty steps leave room for a repeat at 12 or 22 that should not come. No pointer is
        // released between cases, so a case that presses must also release.
        Run(30, c.events);
        EXPECT_EQ(recorder->calls, c.calls);
    }
}

TEST_F(GameInputTest, PressAndReleaseLogTheStartPosition) {
    // The two positions differ, so the second line shows that the release still reports where the
    // press began.
    Run(2, {{0, {Pointer(EType::PointerDown, {100, 200})}}, {1, {Pointer(EType::PointerUp, {700, 900})}}});
    EXPECT_EQ(StepsOf("[GameInput.OnTap] Tap started mStartMousePosition:(100, 200)"), (std::vector<int>{0}));
    EXPECT_EQ(StepsOf("[GameInput.OnTap] Tap canceled mStartMousePosition:(100, 200)"), (std::vector<int>{1}));
}

}  // namespace
