/*
 * Feeds device changes to an action asset and compares the phases its actions report. FromJson
 * ties an asset to an InputDevices; Apply sets one control by path, Feed turns an engine event
 * into such changes, and the enabled actions bound to that control call their started, performed
 * and canceled handlers before either returns. The parameterised fixture writes each call down as
 * text and compares the whole list, so a report too many fails as well as a missing one. The other
 * tests cover lookup, malformed JSON, handlers that remove or destroy things while they run, and
 * focus loss.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Platform/Input/InputActionAsset.h"

namespace {

using namespace Platform::Input;

// The tests lean on details of this text. The R key is bound in both maps, as r and as R, so one
// press has to reach Reset and Restart. Swipe has two composites, and each takes the four parts
// listed after it. Swipe and Position have initialStateCheck, Undo doesn't, which decides what a
// control already held at enabling does.
constexpr const char* Asset = R"({
  "name": "Test",
  "maps": [
    { "name": "Game", "id": "1",
      "actions": [
        { "name": "Swipe", "type": "Value", "id": "2", "expectedControlType": "Vector2", "initialStateCheck": true },
        { "name": "Undo", "type": "Button", "id": "3", "expectedControlType": "Button" },
        { "name": "Reset", "type": "Button", "id": "4", "expectedControlType": "Button" },
        { "name": "Position", "type": "Value", "id": "5", "expectedControlType": "Vector2", "initialStateCheck": true }
      ],
      "bindings": [
        { "name": "WSAD", "id": "6", "path": "2DVector", "action": "Swipe", "isComposite": true },
        { "name": "up", "id": "7", "path": "<Keyboard>/w", "action": "Swipe", "isPartOfComposite": true },
        { "name": "down", "id": "8", "path": "<Keyboard>/s", "action": "Swipe", "isPartOfComposite": true },
        { "name": "left", "id": "9", "path": "<Keyboard>/a", "action": "Swipe", "isPartOfComposite": true },
        { "name": "right", "id": "10", "path": "<Keyboard>/d", "action": "Swipe", "isPartOfComposite": true },
        { "name": "Arrows", "id": "11", "path": "2DVector", "action": "Swipe", "isComposite": true },
        { "name": "up", "id": "12", "path": "<Keyboard>/upArrow", "action": "Swipe", "isPartOfComposite": true },
        { "name": "down", "id": "13", "path": "<Keyboard>/downArrow", "action": "Swipe", "isPartOfComposite": true },
        { "name": "left", "id": "14", "path": "<Keyboard>/leftArrow", "action": "Swipe", "isPartOfComposite": true },
        { "name": "right", "id": "15", "path": "<Keyboard>/rightArrow", "action": "Swipe", "isPartOfComposite": true },
        { "name": "", "id": "16", "path": "<Keyboard>/z", "action": "Undo" },
        { "name": "", "id": "17", "path": "<Keyboard>/r", "action": "Reset" },
        { "name": "", "id": "18", "path": "<Mouse>/position", "action": "Position" },
        { "name": "", "id": "19", "path": "<Touchscreen>/position", "action": "Position" }
      ] },
    { "name": "Workshop", "id": "20",
      "actions": [ { "name": "Restart", "type": "Button", "id": "21", "expectedControlType": "Button" } ],
      "bindings": [ { "name": "", "id": "22", "path": "<Keyboard>/R", "action": "Restart" } ] }
  ]
})";

struct Step {
    const char* control;  // a control path, or "enable" / "disable" for the whole asset
    Float2 value;
};

// A pressed button is 1 in x, whichever way it points in a composite: w applied with (1, 0) makes
// Swipe report (0, 1), since the part's name gives the direction.
constexpr Float2 On{1, 0};
constexpr Float2 Off{0, 0};

struct PhaseCase {
    const char* name;
    bool enabledFirst;
    std::vector<Step> steps;
    std::vector<std::string> reports;
};

void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

class InputActionTest : public ::testing::TestWithParam<PhaseCase> {
protected:
    void SetUp() override {
        mAsset = InputActionAsset::FromJson(Asset, mDevices);
        // The handlers go in while the asset is still disabled, so reports made by enabling are
        // caught too.
        for (const auto& map : mAsset->actionMaps()) {
            for (const auto& action : map->actions()) Record(*action);
        }
    }

    void Record(InputAction& action) {
        // Makes a handler for one phase. The handlers outlive this call: action captured by
        // reference still holds then, because it refers to the caller's action and not to the
        // parameter, and phase is a copied pointer to a literal.
        auto add = [this, &action](const char* phase) {
            return [this, &action, phase](const CallbackContext& c) {
                // Two decimals hide rounding: a diagonal's 0.7071 becomes 0.71.
                mReports.push_back(fmt::format("{} {} ({:.2f}, {:.2f})", action.name(), phase, c.ReadValue().x,
                                               c.ReadValue().y));
            };
        };
        action.started.Add(add("started"));
        action.performed.Add(add("performed"));
        action.canceled.Add(add("canceled"));
    }

    void Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            if (std::string(step.control) == "enable") mAsset->Enable();
            else if (std::string(step.control) == "disable") mAsset->Disable();
            else mDevices.Apply({step.control, step.value});
        }
    }

    // Declared before mAsset so that it is destroyed after the asset tied to it.
    InputDevices mDevices;
    std::unique_ptr<InputActionAsset> mAsset;
    std::vector<std::string> mReports;
};

TEST_P(InputActionTest, ReportsPhases) {
    const PhaseCase& c = GetParam();
    // Without this, the steps before "enable" only change what the devices hold. On enabling,
    // Swipe reports a held d because it has initialStateCheck; Undo says nothing about a held z
    // and waits until z is released and pressed again.
    if (c.enabledFirst) mAsset->Enable();
    Run(c.steps);
    EXPECT_EQ(mReports, c.reports);
}

// A value leaving zero gives started and performed, a further change performed, a return to zero
// canceled. w and d together make (1, 1), scaled to length 1: (0.71, 0.71). a and d add up to
// zero, which cancels though both are held. Composites aren't added: with w held, leftArrow gives
// (-1, 0) rather than a diagonal, and its release brings back w's (0, 1).
INSTANTIATE_TEST_SUITE_P(
    Sequences, InputActionTest,
    ::testing::Values(
        PhaseCase{"OneKey", true, {{"<Keyboard>/w", On}},
                  {"Swipe started (0.00, 1.00)", "Swipe performed (0.00, 1.00)"}},
        PhaseCase{"ArrowKeyLikeLetter", true, {{"<Keyboard>/upArrow", On}},
                  {"Swipe started (0.00, 1.00)", "Swipe performed (0.00, 1.00)"}},
        PhaseCase{"NeighbouringKeys", true, {{"<Keyboard>/w", On}, {"<Keyboard>/d", On}},
                  {"Swipe started (0.00, 1.00)", "Swipe performed (0.00, 1.00)", "Swipe performed (0.71, 0.71)"}},
        PhaseCase{"OppositeKeysCancel", true, {{"<Keyboard>/a", On}, {"<Keyboard>/d", On}},
                  {"Swipe started (-1.00, 0.00)", "Swipe performed (-1.00, 0.00)", "Swipe canceled (0.00, 0.00)"}},
        PhaseCase{"ReleaseCancels", true, {{"<Keyboard>/s", On}, {"<Keyboard>/s", Off}},
                  {"Swipe started (0.00, -1.00)", "Swipe performed (0.00, -1.00)", "Swipe canceled (0.00, 0.00)"}},
        PhaseCase{"OtherCompositeTakesOver", true,
                  {{"<Keyboard>/w", On}, {"<Keyboard>/leftArrow", On}, {"<Keyboard>/leftArrow", Off},
                   {"<Keyboard>/w", Off}},
                  {"Swipe started (0.00, 1.00)", "Swipe performed (0.00, 1.00)", "Swipe performed (-1.00, 0.00)",
                   "Swipe performed (0.00, 1.00)", "Swipe canceled (0.00, 0.00)"}},
        PhaseCase{"UnchangedValueReportsNothing", true, {{"<Keyboard>/z", On}, {"<Keyboard>/z", On}, {"<Keyboard>/z", Off}},
                  {"Undo started (1.00, 0.00)", "Undo performed (1.00, 0.00)", "Undo canceled (0.00, 0.00)"}},
        PhaseCase{"InitialStateCheckOnEnable", false, {{"<Keyboard>/d", On}, {"<Keyboard>/z", On}, {"enable", Off}},
                  {"Swipe started (1.00, 0.00)", "Swipe performed (1.00, 0.00)"}},
        PhaseCase{"ButtonHeldAtEnableReportsNothingUntilPressedAgain", false,
                  {{"<Keyboard>/z", On}, {"enable", Off}, {"<Keyboard>/z", Off}, {"<Keyboard>/z", On}},
                  {"Undo started (1.00, 0.00)", "Undo performed (1.00, 0.00)"}},
        PhaseCase{"DisableCancelsInProgress", true, {{"<Keyboard>/w", On}, {"disable", Off}, {"<Keyboard>/w", Off}},
                  {"Swipe started (0.00, 1.00)", "Swipe performed (0.00, 1.00)", "Swipe canceled (0.00, 0.00)"}},
        PhaseCase{"KeyReachesBothActions", true, {{"<keyboard>/R", On}},
                  {"Reset started (1.00, 0.00)", "Reset performed (1.00, 0.00)", "Restart started (1.00, 0.00)",
                   "Restart performed (1.00, 0.00)"}},
        PhaseCase{"PointerPositionPerformsOnEachMove", true,
                  {{"<Mouse>/position", {10, 20}}, {"<Mouse>/position", {12, 20}}, {"<Touchscreen>/position", {5, 6}}},
                  {"Position started (10.00, 20.00)", "Position performed (10.00, 20.00)",
                   "Position performed (12.00, 20.00)", "Position performed (5.00, 6.00)"}},
        PhaseCase{"DisabledHearsNothing", false, {{"<Keyboard>/z", On}, {"<Keyboard>/z", Off}}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(InputActionAssetTest, FindsMapsAndActionsIgnoringCase) {
    InputDevices devices;
    auto asset = InputActionAsset::FromJson(Asset, devices);
    ASSERT_NE(asset->FindActionMap("game"), nullptr);
    InputAction* swipe = asset->FindAction("GAME/swipe");
    ASSERT_NE(swipe, nullptr);
    EXPECT_EQ(swipe->type(), InputActionType::Value);
    EXPECT_TRUE(swipe->initialStateCheck());
    EXPECT_EQ(swipe->bindings().size(), 2u);
    EXPECT_EQ(swipe->bindings()[0].parts.size(), 4u);
    // A bare name finds the action although it is in the second map; with a map in front the
    // search stays there, so Game/Restart finds nothing.
    EXPECT_EQ(asset->FindAction("Restart"), asset->FindAction("Workshop/Restart"));
    EXPECT_EQ(asset->FindAction("Game/Restart"), nullptr);
    EXPECT_TRUE(asset->Contains(*swipe));
}

TEST(InputActionAssetTest, RejectsMalformedAssets) {
    InputDevices devices;
    // In order: no JSON, an array where an object belongs, an unknown action type, a binding to an
    // action its map lacks, and a composite part with no composite before it.
    for (const char* text : {"not json", "[]", R"({"maps":[{"name":"M","actions":[{"name":"A","type":"Hold"}]}]})",
                             R"({"maps":[{"name":"M","actions":[],"bindings":[{"path":"<Keyboard>/a","action":"B"}]}]})",
                             R"({"maps":[{"name":"M","actions":[{"name":"A","type":"Value"}],
                                 "bindings":[{"name":"up","path":"<Keyboard>/a","action":"A","isPartOfComposite":true}]}]})"}) {
        EXPECT_THROW(InputActionAsset::FromJson(text, devices), std::runtime_error) << text;
    }
}

TEST(InputActionEventTest, HandlerMayRemoveItselfAndFailuresAreContained) {
    InputDevices devices;
    auto asset = InputActionAsset::FromJson(Asset, devices);
    InputAction& undo = *asset->FindAction("Undo");
    int calls = 0;
    // Filled in only after Add returns; the handler captures it by reference and so reads the
    // final value when it runs.
    int id = 0;
    id = undo.performed.Add([&](const CallbackContext&) {
        ++calls;
        undo.performed.Remove(id);
        throw std::runtime_error("boom");
    });
    undo.performed.Add([&](const CallbackContext& c) { calls += c.ReadValueAsButton() ? 10 : 0; });
    asset->Enable();
    devices.Apply({"<Keyboard>/z", On});
    devices.Apply({"<Keyboard>/z", Off});
    devices.Apply({"<Keyboard>/z", On});
    // First press: 1 from the first handler, whose exception doesn't keep the second from adding
    // 10. The release performs nothing. Second press: only the second handler is left, so 11 + 10
    // = 21.
    EXPECT_EQ(calls, 21);
}

TEST(InputDevicesTest, ReleaseButtonsCancelsHeldActionsButKeepsPositions) {
    InputDevices devices;
    auto asset = InputActionAsset::FromJson(Asset, devices);
    asset->Enable();
    devices.Apply({"<Mouse>/position", {3, 4}});
    devices.Apply({"<Keyboard>/w", On});
    // Lets go of w, which ends Swipe, but a pointer's place isn't something held, so (3, 4) stays.
    devices.ReleaseButtons();
    EXPECT_EQ(asset->FindAction("Swipe")->phase(), InputActionPhase::Waiting);
    EXPECT_EQ(asset->FindAction("Position")->ReadValue(), (Float2{3, 4}));
}

TEST(InputDevicesTest, KeyRepeatDoesNotPressAgainAfterFocusLoss) {
    using EType = Platform::InputEvent::EType;
    InputDevices devices;
    auto asset = InputActionAsset::FromJson(Asset, devices);
    asset->Enable();
    int started = 0;
    asset->FindAction("Undo")->started.Add([&](const CallbackContext&) { ++started; });
    devices.Feed({EType::KeyDown, "z", false, {}, -1});
    devices.Feed({EType::FocusLost, {}, false, {}, -1});
    devices.Feed({EType::KeyDown, "z", true, {}, -1});  // the key is still held: the system repeats it
    // One from the real press. The repeat after the focus loss must not count as a second.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(asset->FindAction("Undo")->phase(), InputActionPhase::Waiting);
}

TEST(InputDevicesTest, ActionDestroyedByHandlerIsNotCalledAgain) {
    InputDevices devices;
    auto asset = InputActionAsset::FromJson(Asset, devices);
    asset->Enable();
    // The handler frees the asset, and with it the action and event that are calling it, in the
    // middle of Apply.
    asset->FindAction("Reset")->performed.Add([&](const CallbackContext&) { asset.reset(); });
    devices.Apply({"<Keyboard>/r", On});
    EXPECT_EQ(asset, nullptr);
    // The devices outlive the asset and must have no link left to the freed action.
    devices.Apply({"<Keyboard>/r", Off});
}

}  // namespace

namespace {

TEST(InputDevicesTest, EngineEventsBecomeControls) {
    using EType = Platform::InputEvent::EType;
    InputDevices devices;
    devices.Feed({EType::KeyDown, "w", false, {}, -1});
    // The last value tells the pointers apart: with -1 the event sets the mouse, with 3 the
    // touchscreen.
    devices.Feed({EType::PointerDown, {}, false, {5, 6}, -1});
    devices.Feed({EType::PointerDown, {}, false, {7, 8}, 3});
    devices.Feed({EType::PointerMove, {}, false, {9, 9}, 4});  // a second finger is not the touchscreen
    EXPECT_EQ(devices.Read("<keyboard>/w"), (Float2{1, 0}));
    EXPECT_EQ(devices.Read("<mouse>/position"), (Float2{5, 6}));
    EXPECT_EQ(devices.Read("<mouse>/press"), (Float2{1, 0}));
    EXPECT_EQ(devices.Read("<touchscreen>/position"), (Float2{7, 8}));
    devices.Feed({EType::KeyUp, "w", true, {}, -1});  // a repeat changes nothing
    EXPECT_EQ(devices.Read("<keyboard>/w"), (Float2{1, 0}));
    devices.Feed({EType::FocusLost, {}, false, {}, -1});
    EXPECT_EQ(devices.Read("<keyboard>/w"), (Float2{}));
    EXPECT_EQ(devices.Read("<mouse>/press"), (Float2{}));
    EXPECT_EQ(devices.Read("<touchscreen>/press"), (Float2{}));
}

}  // namespace
