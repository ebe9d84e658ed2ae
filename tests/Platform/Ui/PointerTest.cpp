/*
 * Checks which object gets a pointer's events, in what order, and when a press counts as a click.
 * Recorder components on scene objects and the button's click listener write to one shared log,
 * which the tests compare as a whole, so a missing, extra or misplaced event fails them. Positions
 * are injected in pixels while scene pieces are placed in world units; the fixture's camera fixes
 * the scale between the two. Injected events are handled by the next frame, so Frames comes before
 * the log is read.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/UiLayout.h"
#include "tests/Support/EngineFixture.h"

namespace {

using namespace Platform;
using namespace Platform::Ui;

// Outlives a single test, so the fixture's constructor has to clear it.
std::vector<std::string> gLog;

class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerMoveHandler,
                 public IPointerUpHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerMove(const PointerEventData&) override { Note("move"); }
    void OnPointerUp(const PointerEventData& d) override { Note(d.canceled ? "up-canceled" : "up"); }
    void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
    // Adds the horizontal step since the pointer's previous event, cut to a whole number.
    void OnDrag(const PointerEventData& d) override { Note("drag" + std::to_string(int(d.delta.x))); }
    void OnEndDrag(const PointerEventData& d) override { Note(d.canceled ? "end-canceled" : "end"); }

private:
    void Note(const std::string& what) { gLog.push_back(gameObject().name() + ":" + what); }
};

class PointerTest : public TestSupport::EngineFixture {
protected:
    PointerTest() {
        gLog.clear();
        backend.SetScreenSize({200, 200});
        // orthographicSize is half the view's height, so 200 px / (2 * 1) gives the scale, and
        // world {0, 0} lies at pixel {100, 100}.
        GameObject::Create("Camera")->AddComponent<Render::Camera>()->orthographicSize = 1;  // 100 px per unit
    }

    // A scene object with a collider of one unit at `at`, above others by `order`.
    std::shared_ptr<GameObject> Piece(const char* name, Float2 at, int order = 0) {
        auto object = GameObject::Create(name);
        object->localPosition = {at.x, at.y, 0};
        object->AddComponent<Physics::BoxCollider2D>();
        object->AddComponent<Render::SpriteRenderer>()->sortingOrder = order;
        object->AddComponent<Recorder>();
        return object;
    }

    // A 50 x 50 button centred on the screen.
    std::shared_ptr<Button> CentreButton() {
        auto canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        auto object = GameObject::Create("button", canvas.get());
        object->AddComponent<RectTransform>()->sizeDelta = {50, 50};
        object->AddComponent<Image>();
        auto button = object->AddComponent<Button>();
        button->onClick.AddListener([] { gLog.push_back("click"); });
        return button;
    }

    // The id keeps presses apart: a pointer with another id, such as 3, can hold its own press
    // while -1 holds one.
    void Pointer(InputEvent::EType type, Float2 at, int id = -1) {
        backend.Inject({type, {}, false, at, id});
    }
};

using EType = InputEvent::EType;

TEST_F(PointerTest, UiTakesThePointerBeforeSceneObjects) {
    Piece("piece", {0, 0});
    CentreButton();
    Pointer(EType::PointerDown, {100, 100});
    Pointer(EType::PointerUp, {100, 100});
    Pointer(EType::PointerDown, {140, 100});  // beside the button, still on the piece
    Pointer(EType::PointerUp, {140, 100});
    Frames(1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"click", "piece:down", "piece:up"}));
}

TEST_F(PointerTest, TopmostSceneObjectTakesThePress) {
    Piece("low", {0, 0}, 2);
    Piece("high", {0.2f, 0}, 5);
    Piece("later", {0.4f, 0}, 2);
    // Pixel 130 is world x 0.3, inside all three colliders (-0.5 to 0.5, -0.3 to 0.7, -0.1 to
    // 0.9), so sorting order 5 against 2 decides, not the order of creation.
    Pointer(EType::PointerDown, {130, 100});
    Pointer(EType::PointerUp, {130, 100});
    Frames(1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"high:down", "high:up"}));
}

TEST_F(PointerTest, PressKeepsThePointerThroughDragsAndRelease) {
    Piece("a", {-0.5f, 0});
    Piece("b", {0.5f, 0});
    Pointer(EType::PointerDown, {50, 100});
    Pointer(EType::PointerMove, {55, 100});   // below the drag threshold
    Pointer(EType::PointerMove, {150, 100});  // over b, still a's
    Pointer(EType::PointerUp, {150, 100});
    Pointer(EType::PointerMove, {160, 100});  // no press: the object under the pointer
    Frames(1);
    // The drag step counts from the last move (150 - 55 = 95), not from the press (100), and the
    // release is told before the end of the drag.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:down", "a:move", "a:move", "a:begin", "a:drag95", "a:up", "a:end",
                                              "b:move"}));
}

TEST_F(PointerTest, LosingFocusReleasesWithoutClick) {
    CentreButton();
    Piece("piece", {-0.5f, 0});
    Pointer(EType::PointerDown, {100, 100});
    Pointer(EType::PointerDown, {50, 100}, 3);
    Pointer(EType::PointerMove, {20, 100}, 3);
    // Carries id -1 yet ends the press of pointer 3 too; the piece, being dragged, gets a canceled
    // release and then a canceled drag end.
    backend.Inject({EType::FocusLost, {}, false, {}, -1});
    Pointer(EType::PointerUp, {100, 100});  // already released: no click
    Pointer(EType::PointerDown, {50, 100});
    Pointer(EType::PointerDown, {50, 100});  // its release never came
    Pointer(EType::PointerUp, {50, 100});
    Frames(1);
    // The repeated press first cancels the open one; no end-canceled follows there, because that
    // press never became a drag.
    EXPECT_EQ(gLog, (std::vector<std::string>{"piece:down", "piece:move", "piece:begin", "piece:drag-30",
                                              "piece:up-canceled", "piece:end-canceled", "piece:down",
                                              "piece:up-canceled", "piece:down", "piece:up"}));
}

TEST_F(PointerTest, ClickNeedsReleaseOverTheButtonAndInteraction) {
    auto button = CentreButton();
    Pointer(EType::PointerDown, {100, 100});
    Pointer(EType::PointerUp, {10, 10});  // released elsewhere
    // Handles the first press while the button is still interactable, so the missing click comes
    // from the release position alone.
    Frames(1);
    button->gameObject().parent()->AddComponent<CanvasGroup>()->interactable = false;
    Pointer(EType::PointerDown, {100, 100});
    Pointer(EType::PointerUp, {100, 100});
    Frames(1);
    EXPECT_TRUE(gLog.empty());
}

TEST_F(PointerTest, CanvasGroupsFadeTogetherAndMayLetThePointerThrough) {
    Piece("piece", {0, 0});
    auto button = CentreButton();
    button->gameObject().parent()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto inner = button->gameObject().AddComponent<CanvasGroup>();
    inner->alpha = 0.4f;
    inner->blocksRaycasts = false;
    auto elements = LayoutCanvases(Screen::size());
    // Alphas multiply down the hierarchy: 0.5 for the canvas, 0.5 * 0.4 = 0.2 for the button. The
    // size is asserted first because the next lines index both elements.
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_FLOAT_EQ(elements[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(elements[1].alpha, 0.2f);
    Pointer(EType::PointerDown, {100, 100});
    Pointer(EType::PointerUp, {100, 100});
    Frames(1);
    // The button lies over the piece, but its group lets the pointer through, so there is no
    // click.
    EXPECT_EQ(gLog, (std::vector<std::string>{"piece:down", "piece:up"}));
}

}  // namespace
