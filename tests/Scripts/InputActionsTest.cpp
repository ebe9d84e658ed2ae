/*
 * Checks how raw key and pointer events become phases and values of the game's input actions. Most
 * tests build a CommonInput whose actions write one text line per callback, inject backend events,
 * run a frame and compare the whole log, so order and repeats matter as much as values. The
 * remaining tests use InputActions directly, for its maps and bindings and for the callback
 * interface.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Scripts/InputActions.h"
#include "Scripts/Scenes/Commons/CommonInput.h"
#include "Scripts/Tools/InputActionEx.h"
#include "tests/Support/EngineFixture.h"

namespace {

using namespace Platform;
using Platform::Input::CallbackContext;
using Platform::Input::InputActionPhase;
using EType = InputEvent::EType;

std::string PhaseName(InputActionPhase phase) {
    switch (phase) {
        case InputActionPhase::Started: return "started";
        case InputActionPhase::Performed: return "performed";
        case InputActionPhase::Canceled: return "canceled";
        default: return "?";
    }
}

class InputActionsTest : public TestSupport::EngineFixture {
protected:
    // An input component whose every action reports into log.
    std::shared_ptr<Scenes::Commons::CommonInput> MakeInput(bool enabled = true) {
        auto object = GameObject::Create("Input");
        // The active state is set before the component is added, so a test that asks for a
        // disabled input gets one whose actions have not been enabled yet.
        object->SetActive(enabled);
        auto input = object->AddComponent<Scenes::Commons::CommonInput>();
        for (auto* action : input->inputActions->actions()) {
            std::string name = action->actionMap().name() + "/" + action->name();
            // shares the log: disabling at shutdown still reports after the fixture is gone
            Tools::InputActionEx::AddObserver(*action, [log = mLog, name](const CallbackContext& c) {
                // Each value is written as a pair with four decimals, which makes float results
                // comparable as text; a pressed button reads as (1.0000, 0.0000).
                log->push_back(fmt::format("{} {} ({:.4f}, {:.4f})", name, PhaseName(c.phase()), c.ReadValue().x,
                                          c.ReadValue().y));
            });
        }
        return input;
    }
    void Key(const char* key, bool down) { backend.Inject({down ? EType::KeyDown : EType::KeyUp, key, false, {}, -1}); }

    // This has to be declared before log, which is bound to the vector it points to; members are
    // initialised in the order of declaration.
    std::shared_ptr<std::vector<std::string>> mLog = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& log = *mLog;
};

TEST_F(InputActionsTest, FindsEveryMapAndAction) {
    InputActions actions;
    EXPECT_EQ(actions.asset->name(), "InputActions");
    EXPECT_EQ(actions.asset->actionMaps().size(), 4u);
    EXPECT_EQ(actions.actions().size(), 10u);
    EXPECT_EQ(&actions.Game().Swipe(), actions.FindAction("Game/Swipe"));
    EXPECT_EQ(actions.Game().Swipe().bindings().size(), 2u);
    EXPECT_EQ(actions.Game().Tap().bindings()[1].path, "<touchscreen>/press");
    EXPECT_TRUE(actions.Game().Position().initialStateCheck());
    EXPECT_FALSE(actions.Common().Return().initialStateCheck());
    // The cast turns the typed wrapper into its base map, so the addresses compared are those of
    // the same type.
    EXPECT_EQ(&static_cast<Platform::Input::InputActionMap&>(actions.Main()), actions.asset->FindActionMap("Main"));
}

// The five key events are injected before a single frame, and each still gives its own report. W
// alone is (0, 1); with d it is (1, 1) scaled to length 1, so 1/√2 = 0.7071 each; without w it is
// (1, 0). Letting go of d cancels the swipe, so the up arrow starts a new one.
TEST_F(InputActionsTest, SwipeKeysGiveUnitAndDiagonalVectors) {
    MakeInput();
    Key("w", true);
    Key("d", true);
    Key("w", false);
    Key("d", false);
    Key("uparrow", true);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Game/Swipe started (0.0000, 1.0000)", "Game/Swipe performed (0.0000, 1.0000)",
                       "Game/Swipe performed (0.7071, 0.7071)", "Game/Swipe performed (1.0000, 0.0000)",
                       "Game/Swipe canceled (0.0000, 0.0000)", "Game/Swipe started (0.0000, 1.0000)",
                       "Game/Swipe performed (0.0000, 1.0000)"}));
}

// One key can drive actions in two maps: r reports to Workshop/Restart and then to Game/Reset at
// each phase. Several keys can also drive one action: with escape held, b and backspace add no
// second start, and no cancel follows because none of the three is released.
TEST_F(InputActionsTest, SharedAndAlternativeKeys) {
    MakeInput();
    Key("r", true);
    Key("r", false);
    for (const char* key : {"escape", "b", "backspace"}) Key(key, true);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Workshop/Restart started (1.0000, 0.0000)", "Workshop/Restart performed (1.0000, 0.0000)",
                       "Game/Reset started (1.0000, 0.0000)", "Game/Reset performed (1.0000, 0.0000)",
                       "Workshop/Restart canceled (0.0000, 0.0000)", "Game/Reset canceled (0.0000, 0.0000)",
                       "Common/Return started (1.0000, 0.0000)", "Common/Return performed (1.0000, 0.0000)"}));
}

// The position is reported before the tap starts, so a tap handler that reads the position finds
// the touched point. Lifting the finger at the same point cancels the tap but adds no position
// report.
TEST_F(InputActionsTest, TouchTapsAndFeedsPosition) {
    MakeInput();
    backend.Inject({EType::PointerDown, {}, false, {30, 40}, 0});
    backend.Inject({EType::PointerUp, {}, false, {30, 40}, 0});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Game/Position started (30.0000, 40.0000)", "Game/Position performed (30.0000, 40.0000)",
                       "Game/Tap started (1.0000, 0.0000)", "Game/Tap performed (1.0000, 0.0000)",
                       "Game/Tap canceled (0.0000, 0.0000)"}));
}

TEST_F(InputActionsTest, EnablingReportsHeldValuesButNotHeldButtons) {
    auto input = MakeInput(false);
    Key("s", true);
    Key("z", true);
    backend.Inject({EType::PointerMove, {}, false, {5, 6}, -1});
    Frames(1);
    // The events arrive while the object is inactive, so nothing is reported, though the devices
    // keep their state for the moment of enabling.
    EXPECT_TRUE(log.empty());
    input->gameObject().SetActive(true);
    // The held s and the pointer position are reported at once, with no frame run in between. The
    // held z is not, so enabling an input does not set off an undo from a key pressed earlier.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Game/Swipe started (0.0000, -1.0000)", "Game/Swipe performed (0.0000, -1.0000)",
                       "Game/Position started (5.0000, 6.0000)", "Game/Position performed (5.0000, 6.0000)"}));
    log.clear();
    input->SetEnabled(false);  // disabling cancels what is in progress
    // Only the two actions that had started are cancelled; z has no entry because its action did
    // not start.
    EXPECT_EQ(log, (std::vector<std::string>{"Game/Swipe canceled (0.0000, 0.0000)",
                                             "Game/Position canceled (0.0000, 0.0000)"}));
}

// Counts callbacks whatever their phase, so a single key press adds two.
class Callbacks : public IGameActions {
public:
    void OnSwipe(const CallbackContext&) override { ++swipes; }
    void OnUndo(const CallbackContext&) override { ++undos; }
    void OnRedo(const CallbackContext&) override {}
    void OnReset(const CallbackContext&) override {}
    void OnTap(const CallbackContext&) override {}
    void OnPosition(const CallbackContext&) override {}
    int swipes = 0;
    int undos = 0;
};

TEST_F(InputActionsTest, SetCallbacksReplacesThePreviousInstance) {
    InputActions actions;
    Callbacks first, second;
    actions.Game().SetCallbacks(&first);
    actions.Game().SetCallbacks(&second);
    actions.Enable();
    Key("z", true);
    Frames(1);
    EXPECT_EQ(first.undos, 0);
    EXPECT_EQ(second.undos, 2);  // started and performed
    // Passing null detaches the receiver. The key is still held here, so its release would raise
    // the count to 3 if second were still attached. It also matters for lifetime: second is
    // declared after actions and is destroyed before it.
    actions.Game().SetCallbacks(nullptr);
    Key("z", false);
    Frames(1);
    EXPECT_EQ(second.undos, 2);
}

}  // namespace
