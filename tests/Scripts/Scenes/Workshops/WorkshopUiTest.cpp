// The editor's controls alone, on the headless engine: where they lie on three window shapes
// (with screenshots in the build tree), and how the palette, its panels and the menu behave.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scenes/Look.h"
#include "Assets/Scenes/WorkshopUi.h"
#include "Cores/Models/Plib.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Render/Screenshot.h"
#include "Scripts/Scenes/Workshops/Components/WorkshopInput.h"
#include "Scripts/Scenes/Workshops/Helpers/ToggleHandlers.h"
#include "Scripts/Scenes/Workshops/Inspectors/LandInspector.h"
#include "Scripts/Scenes/Workshops/Inspectors/PlibInspector.h"
#include "Scripts/Scenes/Workshops/Models/Mold.h"
#include "tests/Scripts/GameScenesFixture.h"
#include "tests/Support/Artefacts.h"
#include "tests/Support/ScreenRects.h"

namespace {

using Cores::Models::EFruit;
using Cores::Models::IPlib;
using Platform::InputEvent;
using Platform::Ui::RectTransform;
using Platform::Ui::ScreenRect;
using Scenes::Workshops::Inspectors::LandInspector;
using Scenes::Workshops::Inspectors::PlibInspector;
using Scenes::Workshops::Models::EPlaceMode;
using Scenes::Workshops::Models::EToolType;
using TestSupport::Inside;
using TestSupport::Overlap;

// Drives the editor's controls with injected pointer and key events and checks their places on
// screen, the tool state, the panels' choices and the log lines. Each test calls Open first; it
// registers a scene whose builder fills `ui`, and the helpers and tests reach the controls through
// that member, so it describes the scene opened last. Clicks go to the centre of a control's
// screen rectangle and are followed by one frame. The log gathers lines from all steps, so a test
// empties it before the part it wants to compare.
class WorkshopUiTest : public TestSupport::GameScenesFixture {
protected:
    // A scene of a camera and the editor's controls, opened at the screen size.
    void Open(Int2 screen) {
        // Set before the scene starts, so that the controls are laid out for the shape under test
        // from their first frame.
        backend.SetScreenSize(screen);
        // The lambda runs when the scene is loaded, not here. A second Open therefore overwrites
        // `ui`, and pointers taken from it before then belong to the scene that is gone.
        Platform::SceneManager::Register("WorkshopUi", [this] {
            Assets::Scenes::AddCamera();
            ui = Assets::Scenes::AddWorkshopUi();
            // No check reads these two texts; they only give the fields something to show in the
            // pictures.
            ui.storyIf->text = "my_story";
            ui.chapterIf->text = "my_chapter";
        });
        StartScene("WorkshopUi");
        Frames(2);
    }

    // A component without a RectTransform yields a default rectangle instead of a failure, so a
    // Click on it would press at that rectangle's centre.
    static ScreenRect RectOf(const Platform::Component& component) {
        auto rect = component.gameObject().GetComponent<RectTransform>();
        return rect ? rect->screenRect() : ScreenRect{};
    }
    void Click(const Platform::Component& component) {
        ScreenRect r = RectOf(component);
        // The midpoint of the corners: a button from (100, 40) to (180, 100) is pressed at (140,
        // 70).
        Float2 centre{(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
        // Press and release are both queued before the one frame, at the same pixel and with the
        // same pointer id, so they make a click and not a drag.
        backend.Inject({InputEvent::EType::PointerDown, {}, false, centre, -1});
        backend.Inject({InputEvent::EType::PointerUp, {}, false, centre, -1});
        Frames(1);
    }
    // Runs a frame first, so that the picture shows the effect of the last click. The ASSERT
    // leaves only this helper when there is no picture; the calling test goes on.
    void Shoot(const std::string& name) {
        Frames(1);
        auto shot = backend.Screenshot();
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(Platform::Render::SavePng(*shot, TestSupport::ArtefactPath(name + ".png")));
    }

    // The order gives the numbers printed by failing checks: 0 to 5 are the tools and 6 to 11 the
    // menu buttons, so "control 7" is copyBtn. The raw pointers own nothing and must not be kept
    // past the next Open.
    std::vector<const Platform::Component*> Controls() const {
        const auto& tools = *ui.toolsView;
        const auto& menu = *ui.menuView;
        return {tools.floorTgl.Get().get(), tools.blockTgl.Get().get(), tools.knifeTgl.Get().get(),
                tools.landTgl.Get().get(),  tools.teleportTgl.Get().get(), tools.plibTgl.Get().get(),
                menu.playBtn.Get().get(),   menu.copyBtn.Get().get(),  menu.pasteBtn.Get().get(),
                menu.resetBtn.Get().get(),  menu.loadBtn.Get().get(),  menu.saveBtn.Get().get()};
    }

    // The live panel of the kind, none when there is none.
    template <typename TPanel> std::shared_ptr<TPanel> Panel() const {
        // A panel that is switched off is not found, which the "hidden" check below relies on; a
        // test that wants to look at a hidden panel has to keep the pointer it got earlier.
        auto panels = Live<TPanel>();
        return panels.empty() ? nullptr : panels.back();
    }
    // The sprite on the toggle's own image.
    static std::shared_ptr<Platform::Render::Sprite> SpriteOf(const Platform::Handle<Platform::Ui::Toggle>& toggle) {
        // Looks at the image on the toggle's own object, which is not the `image` handle of a
        // ToggleCtlr that the tests read for the tool button.
        auto image = toggle->gameObject().GetComponent<Platform::Ui::Image>();
        return image ? image->sprite : nullptr;
    }
    static void ClearSprite(const Platform::Handle<Platform::Ui::Toggle>& toggle) {
        if (auto image = toggle->gameObject().GetComponent<Platform::Ui::Image>()) image->sprite = nullptr;
    }
    // The messages logged since the last call.
    std::vector<std::string> Logged() {
        // Copied before the log is cleared. A call whose result is dropped serves just to empty
        // the log.
        auto messages = log.Messages();
        log.Clear();
        return messages;
    }

    Assets::Scenes::WorkshopUi ui;
};

// Reopens the scene for each shape, so a tool switched on for the last pictures of one shape is
// not on for the checks of the next. The shape goes into each message, because the same checks run
// three times.
TEST_F(WorkshopUiTest, ControlsSitAtTheBottomApartFromEachOtherAndFromTheBoardsArea) {
    for (Int2 screen : {Int2{540, 960}, Int2{1080, 1920}, Int2{1280, 720}}) {
        Open(screen);
        std::string size = std::to_string(screen.x) + "x" + std::to_string(screen.y);
        ScreenRect whole{{0, 0}, Float2(screen)};
        ScreenRect board = ui.boardArea->screenRect();
        ScreenRect inspector = ui.inspectorParentRt->screenRect();
        EXPECT_TRUE(Inside(inspector, whole)) << size;
        EXPECT_FALSE(Overlap(board, inspector)) << size;
        auto controls = Controls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            ScreenRect r = RectOf(*controls[i]);
            EXPECT_TRUE(Inside(r, whole)) << size << " control " << i;
            EXPECT_FALSE(Overlap(r, board)) << size << " control " << i;
            // The inspector's room is compared as a whole while no tool is on, so it has to stay
            // free even before a panel is shown in it.
            EXPECT_FALSE(Overlap(r, inspector)) << size << " control " << i;
            // within a thumb's reach: the lower third of the screen
            EXPECT_LT(r.max.y, float(screen.y) / 3) << size << " control " << i;
            // Starting at i + 1 compares each pair once and no control with itself: 66 pairs for
            // the 12 controls.
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(Overlap(r, RectOf(*controls[j]))) << size << " controls " << i << ", " << j;
        }
        EXPECT_TRUE(Inside(RectOf(*ui.storyIf), whole)) << size;
        EXPECT_FALSE(Overlap(RectOf(*ui.storyIf), board)) << size;
        // At 1280x720 the board must be taller than 360 pixels, while the controls above had to
        // end below 240.
        EXPECT_GT(board.size().y, float(screen.y) / 2) << size << ": the board keeps most of the height";
        Shoot("workshop-ui-" + size);
        // The tools are clicked only after the geometry checks, so the rectangles above are those
        // with no tool on. The second click goes straight from one panel to the other.
        Click(*ui.toolsView->plibTgl.Get());
        Shoot("workshop-ui-" + size + "-plib");
        Click(*ui.toolsView->landTgl.Get());
        Shoot("workshop-ui-" + size + "-land");
    }
}

}  // namespace

namespace {

// Follows one palette through a swap, a switch-off and then the remaining tools, checking the log,
// the panel, ToolType and PlaceMode together. The steps build on each other: each starts from the
// tool the previous one left.
TEST_F(WorkshopUiTest, SwitchingFromTheLandToolToThePlibToolSwapsTheirPanels) {
    Open({1080, 1920});
    auto& tools = *ui.toolsView;
    Click(*tools.landTgl.Get());
    // Kept for later: once the Plib tool is on, Panel no longer finds this one, and only the
    // pointer can show that it was switched off.
    auto land = Panel<LandInspector>();
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(land->gameObject().name(), "LandInspector");
    EXPECT_EQ(land->gameObject().parent(), &ui.inspectorParentRt->gameObject());
    (void)Logged();

    Click(*tools.plibTgl.Get());
    // The whole list is compared, so the old tool must report its switch-off before the new one
    // reports its switch-on, and nothing else may be logged by the click.
    std::vector<std::string> expected = {"[ToolsView.OnLandValueChanged] OnLandValueChanged check:False",
                                         "[ToolsView.OnPlibValueChanged] OnPlibValueChanged check:True"};
    EXPECT_EQ(Logged(), expected);
    EXPECT_FALSE(land->gameObject().activeSelf());
    auto plib = Panel<PlibInspector>();
    ASSERT_NE(plib, nullptr);
    EXPECT_EQ(plib->gameObject().name(), "PlibInspector");
    EXPECT_EQ(tools.ToolType(), EToolType::Plib);
    EXPECT_EQ(tools.PlaceMode(), EPlaceMode::Tile);

    Click(*tools.plibTgl.Get());  // the group lets the tool go off
    EXPECT_EQ(Logged(), std::vector<std::string>{"[ToolsView.OnPlibValueChanged] OnPlibValueChanged check:False"});
    EXPECT_EQ(tools.ToolType(), EToolType::None);
    EXPECT_EQ(tools.PlaceMode(), EPlaceMode::None);
    EXPECT_EQ(Panel<PlibInspector>(), nullptr) << "hidden";

    // One tool with the type and place mode it must set and the last line its click must log.
    struct Case {
        Platform::Handle<Scenes::Workshops::Components::ToggleCtlr> toggle;
        EToolType tool;
        EPlaceMode mode;
        const char* line;
    };
    // The knife is the one row placed on gaps; the others work on tiles. The teleport line has its
    // own wording, so the lines are written out and not built from the tool's name.
    for (const Case& c : {Case{tools.floorTgl, EToolType::Floor, EPlaceMode::Tile,
                               "[ToolsView.OnFloorValueChanged] OnFloorValueChanged check:True"},
                          Case{tools.blockTgl, EToolType::Block, EPlaceMode::Tile,
                               "[ToolsView.OnBlockValueChanged] OnBlockValueChanged check:True"},
                          Case{tools.knifeTgl, EToolType::Knife, EPlaceMode::Gap,
                               "[ToolsView.OnKnifeValueChanged] OnKnifeValueChanged check:True"},
                          Case{tools.teleportTgl, EToolType::Teleport, EPlaceMode::Tile,
                               "[ToolsView.OnTeleportValueChanged] check:True"}}) {
        // No tool is on before the first row, but each later click also switches the previous tool
        // off. Clicking blockTgl logs floor's False and then block's True, which is why only the
        // last line is compared.
        Click(*c.toggle.Get());
        auto lines = Logged();
        // Stops the test before back() is called on an empty vector.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.line);
        EXPECT_EQ(tools.ToolType(), c.tool) << c.line;
        EXPECT_EQ(tools.PlaceMode(), c.mode) << c.line;
    }
}

// The fruit and state are read through static getters that answer from the panel, so the test
// changes the panel by clicks and then looks at the getters, the tool button and a painted Plib.
TEST_F(WorkshopUiTest, ThePanelsChoicesLastWhileTheirToolIsOffAndShowOnItsButton) {
    Open({1080, 1920});
    auto& tools = *ui.toolsView;
    auto plibButton = tools.plibTgl->image.Get();
    ASSERT_NE(plibButton, nullptr);
    // Remembered to prove that fruit 3 has another sprite; otherwise the button would match it
    // below even if it had never changed.
    auto toolIcon = plibButton->sprite;
    Click(*tools.plibTgl.Get());
    auto panel = Panel<PlibInspector>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(PlibInspector::GetFruit(), EFruit::Fruit0);
    EXPECT_EQ(PlibInspector::GetState(), IPlib::EState::Active);

    Click(*panel->fruitToggles[3].Get());
    Click(*panel->sleepT.Get());
    auto fruitSprite = SpriteOf(panel->fruitToggles[3]);
    EXPECT_NE(fruitSprite, toolIcon);
    EXPECT_EQ(plibButton->sprite, fruitSprite);

    // The first click switches the tool off and the second on again. The same pointer afterwards
    // shows that the panel was hidden and shown, not built anew.
    Click(*tools.plibTgl.Get());
    Click(*tools.plibTgl.Get());
    EXPECT_EQ(Panel<PlibInspector>(), panel) << "the same panel again";
    EXPECT_EQ(PlibInspector::GetFruit(), EFruit::Fruit3);
    EXPECT_EQ(PlibInspector::GetState(), IPlib::EState::Sleep);
    // The handler is given only the Mold, the tile and the flag, so the Fruit3 and Sleep it paints
    // must come from the panel's choices.
    auto mold = Scenes::Workshops::Models::Mold::Blank(1, 1);
    Scenes::Workshops::Helpers::PlibToggleHandler(mold).Handle({0, 0}, true);
    auto painted = mold->GetPlib(0, 0);
    ASSERT_NE(painted, nullptr);
    EXPECT_EQ(painted->Fruit(), EFruit::Fruit3);
    EXPECT_EQ(painted->State(), IPlib::EState::Sleep);

    // the fruit switched off with none other on: fruit 0, while the button keeps the fruit it showed
    Click(*panel->fruitToggles[3].Get());
    EXPECT_EQ(PlibInspector::GetFruit(), EFruit::Fruit0);
    EXPECT_EQ(plibButton->sprite, fruitSprite);

    // a fruit toggle without a sprite
    ClearSprite(panel->fruitToggles[5]);
    // Cleared here so that the list below holds the lines of this one click. The missing sprite
    // costs only the picture: the chosen fruit still moves on to 5.
    log.Clear();
    Click(*panel->fruitToggles[5].Get());
    EXPECT_EQ(log.Lines(), (std::vector<TestSupport::LoggedLine>{
                               {Platform::LogType::Error, "[ToggleCtlr.ChangeImage] Error sprite."}}));
    EXPECT_EQ(plibButton->sprite, fruitSprite);
    EXPECT_EQ(PlibInspector::GetFruit(), EFruit::Fruit5);
}

// The getters are static and outlive a scene, so a choice made in one visit could leak into the
// next. Fruit 2 is chosen in the first visit to make such a leak visible.
TEST_F(WorkshopUiTest, APanelFromAnEarlierVisitOfTheSceneCountsAsNone) {
    Open({1080, 1920});
    Click(*ui.toolsView->landTgl.Get());
    auto first = Panel<LandInspector>();
    ASSERT_NE(first, nullptr);
    Click(*first->landToggles[2].Get());
    EXPECT_EQ(LandInspector::GetFruit(), EFruit::Fruit2);

    Open({1080, 1920});
    // The test's own pointer keeps the memory, so the old panel can still be asked whether the
    // engine counts it as alive.
    EXPECT_FALSE(first->IsAlive());
    // Read before any tool is clicked in the new scene, when there is no panel to answer.
    EXPECT_EQ(LandInspector::GetFruit(), EFruit::Fruit0) << "no panel";
    Click(*ui.toolsView->landTgl.Get());
    auto second = Panel<LandInspector>();
    ASSERT_NE(second, nullptr);
    // A sound comparison because `first` is still held: the new panel cannot have been given the
    // old one's address.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->gameObject().parent(), &ui.inspectorParentRt->gameObject());
}

// Records the commands in the order they arrive, so one comparison covers which were called, how
// often and in what order.
class MenuLog : public Scenes::Workshops::Components::WorkshopMenuView::ICallback {
public:
    void OnPlayClick() override { calls.push_back("Play"); }
    void OnCopyClick() override { calls.push_back("Copy"); }
    void OnPasteClick() override { calls.push_back("Paste"); }
    void OnResetClick() override { calls.push_back("Reset"); }
    void OnLoadClick() override { calls.push_back("Load"); }
    void OnSaveClick() override { calls.push_back("Save"); }
    std::vector<std::string> calls;
};

TEST_F(WorkshopUiTest, EachMenuButtonLogsItsLineAndCallsItsCommand) {
    Open({1080, 1920});
    auto& menu = *ui.menuView;
    // The order must match the names from which the expected lines are built and the expected
    // calls.
    const Platform::Handle<Platform::Ui::Button>* buttons[] = {&menu.playBtn,  &menu.copyBtn, &menu.pasteBtn,
                                                                &menu.resetBtn, &menu.loadBtn, &menu.saveBtn};
    auto clickAll = [&] {
        for (const auto* button : buttons) Click(*button->Get());
    };
    (void)Logged();
    clickAll();  // no callback yet: only the lines
    auto commands = std::make_shared<MenuLog>();
    menu.callback = commands;
    clickAll();
    std::vector<std::string> lines;
    // "Play" becomes "[WorkshopMenuView.OnPlayClick] MenuView.OnPlayClick".
    for (const char* name : {"Play", "Copy", "Paste", "Reset", "Load", "Save"})
        lines.push_back(std::string("[WorkshopMenuView.On") + name + "Click] MenuView.On" + name + "Click");
    // The log is read once after both rounds, so twelve lines are expected, but only six calls,
    // since the first round had no callback.
    auto twice = lines;
    twice.insert(twice.end(), lines.begin(), lines.end());
    EXPECT_EQ(Logged(), twice);
    EXPECT_EQ(commands->calls, (std::vector<std::string>{"Play", "Copy", "Paste", "Reset", "Load", "Save"}));
}

class ReturnLog : public Scenes::Workshops::Components::WorkshopInput::ICallback {
public:
    void Return() override { ++count; }
    int count = 0;
};

// Escape is pressed without a callback and backspace with one: both must log the same line, but
// only the second is counted.
TEST_F(WorkshopUiTest, ReturnIsLoggedOncePerPressAndPassedOnOnceACallbackIsSet) {
    Open({1080, 1920});
    auto input = Platform::GameObject::Create("Input")->AddComponent<Scenes::Workshops::Components::WorkshopInput>();
    // Key down and key up fall in the same frame; a press must still give one line, not one for
    // each event.
    auto press = [&](const char* key) {
        backend.Inject({InputEvent::EType::KeyDown, key, false, {}, -1});
        backend.Inject({InputEvent::EType::KeyUp, key, false, {}, -1});
        Frames(1);
    };
    (void)Logged();
    press("escape");
    auto returns = std::make_shared<ReturnLog>();
    input->callback = returns;
    press("backspace");
    EXPECT_EQ(Logged(), (std::vector<std::string>{"[WorkshopInput.Return] Return", "[WorkshopInput.Return] Return"}));
    EXPECT_EQ(returns->count, 1);
}

}  // namespace
