// The game scene's UI alone, over the camera's plain background, clicked through the real UI
// event system: the menu bar, the menu button and the dialog, their layout on three screen
// shapes, and screenshots of each (left in the test artefacts folder).

#include "Assets/Scenes/GameUi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Assets/Scenes/Look.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Render/SceneWalk.h"
#include "Platform/Render/Screenshot.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"
#include "tests/Support/Artefacts.h"
#include "tests/Support/EngineFixture.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/ScreenRects.h"

namespace {

using Platform::InputEvent;
using Platform::Ui::Button;
using Platform::Ui::RectTransform;
using Scenes::Games::Components::GameMenuView;
using Scenes::Games::Components::MenuDialog;

// Every call, after the log lines written before it.
class Recorder : public GameMenuView::ICallback, public MenuDialog::ICallback {
public:
    // The fixture declares its log before its recorder, so the reference is bound to a log that is
    // already built.
    explicit Recorder(const TestSupport::LogCapture& log) : mLog(log) {}
    void OnUndoClick() override { Add("OnUndoClick"); }
    void OnRedoClick() override { Add("OnRedoClick"); }
    void OnResetClick() override { Add("OnResetClick"); }
    void OnEscClick() override { Add("OnEscClick"); }
    void Pop() override { Add("Pop"); }
    void Quit() override { Add("Quit"); }

    std::vector<std::string> calls;

private:
    // Copies the whole log so far on each call, not just the lines since the last one. Undo then
    // redo, with no clear between, gives: undo's line, OnUndoClick, undo's line again, redo's
    // line, OnRedoClick. A line logged after the callback would show up only in the next call's
    // copy.
    void Add(const std::string& call) {
        for (const auto& line : mLog.Lines()) calls.push_back("log " + line.message);
        calls.push_back(call);
    }
    const TestSupport::LogCapture& mLog;
};

class GameUiTest : public TestSupport::EngineFixture {
protected:
    // The scene's builder must be registered before StartScene names it. It fills ui through the
    // captured this, so the tests can use ui's members only once the scene has started. The frame
    // that follows runs before a test body reads any rect.
    GameUiTest() {
        Platform::SceneManager::Register("GameUiPreview", [this] {
            Assets::Scenes::AddCamera();
            ui = Assets::Scenes::AddGameUi();
        });
        StartScene("GameUiPreview");
        Frames(1);
    }

    // Reads the rect as it stands at the call, so run a frame after changing the layout. The
    // component's object must carry a RectTransform, as the result is used unchecked. A rect from
    // (0, 0) to (100, 40) gives (50, 20).
    static Float2 CentreOf(const Platform::Component& component) {
        const auto& area = component.gameObject().GetComponent<RectTransform>()->screenRect();
        return (area.min + area.max) / 2;
    }
    // A mouse press and release at the screen point, then one frame.
    void ClickAt(Float2 at) {
        // Both events are queued before the frame runs, at one and the same point, so that single
        // frame handles the press and the release as a click.
        backend.Inject({InputEvent::EType::PointerDown, {}, false, at, -1});
        backend.Inject({InputEvent::EType::PointerUp, {}, false, at, -1});
        Frames(1);
    }
    void Click(const Platform::Component& component) { ClickAt(CentreOf(component)); }
    // Finds a button among the active components only: one in a closed dialog gives null, and the
    // callers dereference the result unchecked. CloseBtn can therefore be looked up only while the
    // dialog is shown. If two active buttons share the name, the later one in the walk wins.
    std::shared_ptr<Button> Named(const std::string& name) const {
        std::shared_ptr<Button> found;
        Platform::Render::WalkActiveComponents([&](Platform::Component& component) {
            if (auto* button = dynamic_cast<Button*>(&component); button && component.gameObject().name() == name)
                found = std::static_pointer_cast<Button>(button->shared_from_this());
        });
        return found;
    }
    bool DialogShown() const { return ui.menuDialog->gameObject().activeSelf(); }

    TestSupport::LogCapture log;
    Assets::Scenes::GameUi ui;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>(log);
};

TEST_F(GameUiTest, MenuBarClicksLogTheirBarePrefixThenReachTheCallback) {
    ui.menuView->callback = recorder;
    // Anything logged while the scene started would otherwise be copied in front of the first
    // click's entries.
    log.Clear();
    Click(*ui.menuView->undoBtn.Get());
    Click(*ui.menuView->redoBtn.Get());
    Click(*ui.menuView->resetBtn.Get());
    Click(*ui.menuView->escBtn.Get());
    // The log is not cleared between the clicks, so the first click adds one line and its call,
    // the second two lines and its call, and so on: 2 + 3 + 4 + 5 = 14 entries. The order also
    // proves that each line is written before the callback runs.
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"log [GameMenuView.OnUndoClick] ", "OnUndoClick", "log [GameMenuView.OnUndoClick] ",
                                        "log [GameMenuView.OnRedoClick] ", "OnRedoClick", "log [GameMenuView.OnUndoClick] ",
                                        "log [GameMenuView.OnRedoClick] ", "log [GameMenuView.OnResetClick] ", "OnResetClick",
                                        "log [GameMenuView.OnUndoClick] ", "log [GameMenuView.OnRedoClick] ",
                                        "log [GameMenuView.OnResetClick] ", "log [GameMenuView.OnEscClick] ", "OnEscClick"}));

    ui.menuView->callback = nullptr;
    // Drops the four lines of the clicks above, so the one line expected below can only come from
    // this click.
    log.Clear();
    Click(*ui.menuView->undoBtn.Get());
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"[GameMenuView.OnUndoClick] "})) << "logged with no callback too";
}

TEST_F(GameUiTest, TheMenuButtonOpensTheDialogWhoseButtonsReachTheCallback) {
    ui.menuDialog->callback = recorder;
    EXPECT_FALSE(DialogShown()) << "hidden at first";
    Click(*Named("MenuBtn"));
    ASSERT_TRUE(DialogShown());
    // The dialog was switched on by the click, so it gets a further frame before the rects of its
    // buttons are read.
    Frames(1);
    // The recorder copies every line in the log, so it must be empty here: just two entries then
    // show that neither button logs.
    log.Clear();
    Click(*ui.menuDialog->popBtn.Get());
    Click(*ui.menuDialog->returnBtn.Get());
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Pop", "Quit"})) << "neither logs";
    EXPECT_TRUE(DialogShown()) << "the controller closes it, not its buttons";

    // Relies on popBtn being a direct child of the panel. The tap lands 10 pixels inside the
    // panel's left edge, at half its height.
    const auto& panel = ui.menuDialog->popBtn->gameObject().parent()->GetComponent<RectTransform>()->screenRect();
    ClickAt({panel.min.x + 10, (panel.min.y + panel.max.y) / 2});
    EXPECT_TRUE(DialogShown()) << "a tap on the panel beside the buttons does nothing";
    Click(*Named("CloseBtn"));
    EXPECT_FALSE(DialogShown());
    Click(*Named("MenuBtn"));
    // A fixed point in screen pixels: it has to stay outside the panel at the fixture's default
    // screen size.
    ClickAt({20, 400});
    EXPECT_FALSE(DialogShown()) << "a tap on the dimmed board closes it";
}

TEST_F(GameUiTest, ToggleViewTwiceLeavesTheDialogAsItWas) {
    // Starts from both states, set directly on the object. No frame runs in between, so ToggleView
    // has to take effect at once.
    for (bool shown : {false, true}) {
        ui.menuDialog->gameObject().SetActive(shown);
        ui.menuDialog->ToggleView();
        EXPECT_EQ(DialogShown(), !shown);
        ui.menuDialog->ToggleView();
        EXPECT_EQ(DialogShown(), shown);
    }
}

// Each screen shape, the dialog closed and open: every button on screen, at least 140 reference
// units (about 48 dp) in each direction, none overlapping another; and a screenshot.
TEST_F(GameUiTest, FitsPortraitAndLandscapeScreensWithTouchSizedButtons) {
    ui.titleT->text = "The orchard gate";
    // The first two sizes have the same proportions, one twice the other, so they differ in scale
    // alone; the third is landscape. With the dialog closed and open this makes six passes.
    for (Int2 screen : {Int2{540, 960}, Int2{1080, 1920}, Int2{1280, 720}}) {
        backend.SetScreenSize(screen);
        for (bool open : {false, true}) {
            SCOPED_TRACE(fmt::format("{}x{}{}", screen.x, screen.y, open ? " dialog" : ""));
            ui.menuDialog->gameObject().SetActive(open);
            // Size and dialog state are set first and the frames run after, so the rects read
            // below belong to this pass.
            Frames(2);
            std::vector<Platform::Ui::ScreenRect> rects;
            float scale = 0;
            Platform::Render::WalkActiveComponents([&](Platform::Component& component) {
                if (auto* rect = dynamic_cast<RectTransform*>(&component)) {
                    // Dim is left out because it lies under the dialog's buttons and would fail
                    // the overlap check.
                    if (component.gameObject().GetComponent<Button>() && component.gameObject().name() != "Dim") {
                        rects.push_back(rect->screenRect());
                        // Each button overwrites it, so the last one's factor serves for all of
                        // them in the size check.
                        scale = rect->scaleFactor();
                    }
                }
            });
            // Stops the test on any other count, because the loop below takes indices 0 to 4 for
            // the bar and 5 to 7 for the dialog. That also needs the walk to reach the bar's
            // buttons first.
            ASSERT_EQ(rects.size(), open ? 8u : 5u);
            for (std::size_t i = 0; i < rects.size(); ++i) {
                const auto& r = rects[i];
                EXPECT_GE(r.min.x, 0);
                EXPECT_GE(r.min.y, 0);
                EXPECT_LE(r.max.x, static_cast<float>(screen.x));
                EXPECT_LE(r.max.y, static_cast<float>(screen.y));
                // The scale turns reference units into pixels, with half a pixel of slack: at a
                // scale of 0.5 a button needs at least 69.5 pixels.
                EXPECT_GE(r.size().x, 140 * scale - 0.5f);
                EXPECT_GE(r.size().y, 140 * scale - 0.5f);
                // Takes each pair once. Pair 6 and 2 is skipped as bar against dialog, while 6 and
                // 5 is compared.
                for (std::size_t j = 0; j < i; ++j) {
                    // the dialog's buttons lie over the bar's, under the dim: compare within each group
                    if ((i >= 5) != (j >= 5)) continue;
                    EXPECT_FALSE(TestSupport::Overlap(r, rects[j])) << i << " overlaps " << j;
                }
            }
            auto shot = backend.Screenshot();
            ASSERT_TRUE(shot);
            // Size and state are both in the name, as in GameUi-1280x720-dialog.png, so no pass
            // overwrites another's picture.
            EXPECT_TRUE(Platform::Render::SavePng(
                *shot, TestSupport::ArtefactPath(fmt::format("GameUi-{}x{}{}.png", screen.x, screen.y, open ? "-dialog" : ""))));
            // the board's area (here the background) is dimmed under the open dialog
            SDL_Color corner = Platform::Render::PixelAt(*shot, screen.x / 8, screen.y / 2);
            // The three channels add up to at most 765. The limits lie well apart, so a board that
            // is only slightly dimmed fails in both states.
            if (open) EXPECT_LT(corner.r + corner.g + corner.b, 450);
            else EXPECT_GT(corner.r + corner.g + corner.b, 600);
        }
    }
}

}  // namespace
