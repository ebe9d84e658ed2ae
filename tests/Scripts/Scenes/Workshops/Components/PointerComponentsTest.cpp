// The editor's pointer components on the headless engine: the board's pointer input, the cell
// highlights and the resize handles, with injected pointer events.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scenes/WorkshopTemplates.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/Camera.h"
#include "Scripts/Scenes/Workshops/Components/IndicatorView.h"
#include "Scripts/Scenes/Workshops/Components/MoldInput.h"
#include "Scripts/Scenes/Workshops/Components/ResizeHandles.h"
#include "Scripts/Scenes/Workshops/Models/Mold.h"
#include "tests/Support/EngineFixture.h"

namespace {

using Platform::GameObject;
using Platform::InputEvent;
using Scenes::Workshops::Components::IndicatorView;
using Scenes::Workshops::Components::MoldInput;
using Scenes::Workshops::Components::ResizeHandle;
using Scenes::Workshops::Components::ResizeHandles;
using Scenes::Workshops::Models::Mold;

// Scales to hundredths and cuts toward zero, so (0.5, 0.5) becomes "(50,50)" and the logs can be
// compared as exact text. The z part is dropped.
std::string Point(Float3 p) { return "(" + std::to_string(int(p.x * 100)) + "," + std::to_string(int(p.y * 100)) + ")"; }

class PointerComponentsTest : public TestSupport::EngineFixture {
protected:
    // 200 by 200 pixels see 10 by 10 units: 20 pixels a unit, the origin in the middle.
    PointerComponentsTest() {
        backend.SetScreenSize({200, 200});
        // orthographicSize is half the visible height, so 5 shows 10 units over the 200 pixels set
        // above. The square screen gives the same scale sideways, which Pixel relies on.
        GameObject::Create("Camera")->AddComponent<Platform::Render::Camera>()->orthographicSize = 5;
    }
    // The screen pixel of a world point.
    static Float2 Pixel(Float2 world) { return {100 + world.x * 20, 100 + world.y * 20}; }
    // Sends one event at a world point, so (3, 0) goes out as pixel (160, 100). Calls that leave
    // out the id belong to the same pointer; a test passes another id to bring in a second finger.
    void Pointer(InputEvent::EType type, Float2 world, int id = -1) {
        backend.Inject({type, {}, false, Pixel(world), id});
    }

    // The logs keep a plain pointer to this list. As a member of the base fixture it is destroyed
    // after the members of the derived ones, such as the board and the handles.
    std::vector<std::string> calls;
};

// Writes each call with its point in hundredths of local units.
class StrokeLog : public MoldInput::ICallback {
public:
    explicit StrokeLog(std::vector<std::string>& calls) : mCalls(&calls) {}
    void OnPress(Float3 p) override { mCalls->push_back("press " + Point(p)); }
    void OnMove(Float3 p) override { mCalls->push_back("move " + Point(p)); }
    void OnRelease(Float3 p) override { mCalls->push_back("release " + Point(p)); }

private:
    // Not owned: the fixture's list must outlive the log.
    std::vector<std::string>* mCalls;
};

class MoldInputTest : public PointerComponentsTest {
protected:
    // A board at (1, 0) scaled by 2, taking pointers over 8 by 8 local units.
    MoldInputTest() {
        board = GameObject::Create("Board");
        // With this offset and the scale of 2 a world point becomes local ((x - 1) / 2, y / 2), so
        // world (3, 2) is local (1, 1). World and local numbers differ at the logged points, so a
        // mix-up of the two spaces shows in the text.
        board->localPosition = {1, 0, 0};
        board->localScale = {2, 2, 1};
        board->AddComponent<Platform::Physics::BoxCollider2D>()->size = {4, 4};
        input = board->AddComponent<MoldInput>();
        input->callback = std::make_shared<StrokeLog>(calls);
    }
    std::shared_ptr<GameObject> board;
    std::shared_ptr<MoldInput> input;
};

TEST_F(MoldInputTest, HandsOnOnePointersStrokeInTheBoardsLocalSpace) {
    using T = InputEvent::EType;
    Pointer(T::PointerMove, {1, 0});      // hovering, no press: no stroke
    Pointer(T::PointerDown, {2, 1});      // local (0.5, 0.5)
    Pointer(T::PointerDown, {0, 0}, 7);   // a second finger: ignored
    Pointer(T::PointerMove, {3, 0});      // local (1, 0)
    // Finger 7 moves while the first pointer holds the stroke, so this must leave no line.
    Pointer(T::PointerMove, {-1, 0}, 7);
    Pointer(T::PointerUp, {0, 0}, 7);     // the second finger's release ends nothing
    Pointer(T::PointerMove, {3, 2});
    Pointer(T::PointerUp, {3, 2});        // local (1, 1)
    Pointer(T::PointerMove, {3, 0});      // after the release
    // The frame lets the engine hand on the injected events before the list is read.
    Frames(1);
    std::vector<std::string> expected = {"press (50,50)", "move (100,0)", "move (100,100)", "release (100,100)"};
    EXPECT_EQ(calls, expected);
}

// Three strokes: the first is ended by focus loss, the second by disabling the component, the
// third normally. The seven expected lines show that each press still gets exactly one release.
TEST_F(MoldInputTest, AStrokeInterruptedByFocusLossOrDisablingEndsWhereThePointerWas) {
    using T = InputEvent::EType;
    Pointer(T::PointerDown, {1, 0});
    Pointer(T::PointerMove, {3, 0});
    // The event carries no useful position, so the release has to be reported at the last known
    // point, world (3, 0) or local (1, 0).
    backend.Inject({T::FocusLost, {}, false, {}, -1});
    Pointer(T::PointerUp, {5, 0});  // its release was taken already
    Pointer(T::PointerDown, {1, 2});
    Frames(1);
    // Disabling in mid-stroke is what writes "release (0,100)". The pointer went down at world (1,
    // 2), which is local (0, 1), and did not move since.
    input->SetEnabled(false);
    // Comes while the component is disabled and adds no second release.
    Pointer(T::PointerUp, {1, 2});
    Frames(1);
    input->SetEnabled(true);
    Pointer(T::PointerDown, {1, 0}, 3);  // another finger: the board is free again
    Pointer(T::PointerUp, {1, 0}, 3);
    Frames(1);
    std::vector<std::string> expected = {"press (0,0)",   "move (100,0)",    "release (100,0)", "press (0,100)",
                                         "release (0,100)", "press (0,0)", "release (0,0)"};
    EXPECT_EQ(calls, expected);
}

TEST_F(MoldInputTest, APointerTakenWithoutCallbackReachesNothing) {
    using T = InputEvent::EType;
    input->callback.reset();
    Pointer(T::PointerDown, {1, 0});
    // The press has to be handed on while there is still no callback, so the frame runs before the
    // new one is set.
    Frames(1);
    input->callback = std::make_shared<StrokeLog>(calls);
    Pointer(T::PointerMove, {3, 0});  // the stroke in progress goes on, for the view to ignore
    Pointer(T::PointerUp, {3, 0});
    Frames(1);
    // There is no press line: a callback set during a stroke hears a move and a release without
    // the press that began them.
    EXPECT_EQ(calls, (std::vector<std::string>{"move (100,0)", "release (100,0)"}));
}

class IndicatorViewTest : public PointerComponentsTest {
protected:
    IndicatorViewTest() { Assets::Scenes::RegisterWorkshopTemplates(); }
    std::shared_ptr<IndicatorView> Make(GameObject& parent) {
        // The lambda captures the fixture and notes only the address of the indicator. That is
        // enough to tell which one reported, and it does not keep the indicator alive.
        return IndicatorView::Generate(parent, [this](const std::shared_ptr<IndicatorView>& indicator) {
            disappeared.push_back(indicator.get());
        });
    }
    std::vector<IndicatorView*> disappeared;
};

TEST_F(IndicatorViewTest, IsMadeUnderItsParentAndReportsItsDisappearance200MsLater) {
    auto parent = GameObject::Create("Indicators");
    // The offset tells local from world: Appear takes the local point (1.5, -0.5), and 3 + 1.5
    // puts the indicator at world x 4.5.
    parent->localPosition = {3, 0, 0};
    auto indicator = Make(*parent);
    EXPECT_EQ(indicator->gameObject().name(), "Indicator");
    EXPECT_EQ(indicator->gameObject().parent(), parent.get());
    indicator->Appear({1.5f, -0.5f, 0});
    EXPECT_EQ(indicator->gameObject().position(), Float3(4.5f, -0.5f, 0));
    // Released hides the object and Acquired shows it again, so one indicator can be reused
    // without being made anew.
    indicator->Released();
    EXPECT_FALSE(indicator->gameObject().activeSelf());
    indicator->Acquired();
    EXPECT_TRUE(indicator->gameObject().activeSelf());

    indicator->Disappear();
    Frames(9, 0.02);  // 0.18 s
    EXPECT_TRUE(disappeared.empty());
    // Now 11 frames or 0.22 s have passed. The checks stand at 0.18 s and 0.22 s, so neither
    // depends on how a sum of exactly 0.2 s rounds.
    Frames(2, 0.02);
    EXPECT_EQ(disappeared, std::vector<IndicatorView*>{indicator.get()});
    // Another 0.4 s, twice the delay, shows that the report comes once and is not repeated.
    Frames(20, 0.02);
    EXPECT_EQ(disappeared.size(), 1u);
}

TEST_F(IndicatorViewTest, ADestroyedIndicatorOrAGoneSceneHearsNothingLater) {
    auto parent = GameObject::Create("Indicators");
    auto destroyed = Make(*parent);
    destroyed->Disappear();
    // Destroyed while its delay is still running, so the pending report has to be dropped.
    destroyed->Destroyed();
    auto withScene = Make(*parent);
    withScene->Disappear();
    Platform::SceneManager::Register("Empty", [] {});
    // Changing the scene takes the second indicator away during its delay, without a call to
    // Destroyed.
    StartScene("Empty");
    Frames(20, 0.02);
    EXPECT_TRUE(disappeared.empty());
    // The test still holds a shared_ptr, so the C++ object exists, but the engine counts it as
    // gone.
    EXPECT_FALSE(withScene->IsAlive());
    destroyed->Destroyed();  // a pool may drop it again: nothing happens
}

// Writes each call with its direction and point.
class DragLog : public ResizeHandles::ICallback {
public:
    // The name tells apart callbacks that write into the same list, as when one replaces another
    // during a drag.
    DragLog(std::string name, std::vector<std::string>& calls) : mName(std::move(name)), mCalls(&calls) {}
    void OnBeginDrag(Int2 d, Float3 p) override { Add("begin", d, p); }
    void OnDrag(Int2 d, Float3 p) override { Add("drag", d, p); }
    void OnEndDrag(Int2 d, Float3 p) override { Add("end", d, p); }

private:
    void Add(const char* what, Int2 d, Float3 p) {
        mCalls->push_back(mName + " " + what + " " + d.ToString() + " " + Point(p));
    }
    std::string mName;
    std::vector<std::string>* mCalls;
};

class ResizeHandlesTest : public PointerComponentsTest {
protected:
    ResizeHandlesTest() {
        auto object = GameObject::Create("ResizeHandles");
        handles = object->AddComponent<ResizeHandles>();
        // Makes one handle as a child of the ResizeHandles object. It gets no position here;
        // LoadData places it by the size of the board.
        auto add = [&](const char* name) {
            auto handle = GameObject::Create(name, object.get());
            handle->AddComponent<Platform::Physics::BoxCollider2D>()->size = {0.8f, 0.8f};
            return handle->AddComponent<ResizeHandle>();
        };
        handles->upHandle = add("Up");
        handles->downHandle = add("Down");
        handles->leftHandle = add("Left");
        handles->rightHandle = add("Right");
        Frames(1);  // started: the handles have their callbacks
    }
    // The mold stays in a member so that a test can resize it after loading. A failed ASSERT
    // leaves only this function, not the test that called it.
    void Load(Int2 size) {
        mold = Mold::Blank(size);
        auto loading = handles->LoadData(mold);
        ASSERT_TRUE(loading.IsCompleted());
    }
    Float3 At(const Platform::Handle<ResizeHandle>& handle) const { return handle->gameObject().localPosition; }
    // A drag of one pointer from a world point by the offset, in drag-sized steps.
    void Drag(Float2 from, Float2 by, int id = -1, bool release = true) {
        using T = InputEvent::EType;
        Pointer(T::PointerDown, from, id);
        // Half the way first, then all of it: an offset of (2, 0) gives drags at (1, 0) and (2,
        // 0).
        Pointer(T::PointerMove, {from.x + by.x / 2, from.y + by.y / 2}, id);
        Pointer(T::PointerMove, {from.x + by.x, from.y + by.y}, id);
        // Without the release the drag stays open, for a test to interrupt it or to end it itself.
        if (release) Pointer(T::PointerUp, {from.x + by.x, from.y + by.y}, id);
    }

    std::shared_ptr<ResizeHandles> handles;
    std::shared_ptr<Scenes::Workshops::Models::IMold> mold;
};

TEST_F(ResizeHandlesTest, StandHalfACellBeyondTheMiddleOfEachSideAndFollowResizes) {
    struct Case {
        Int2 size;
        Float3 up, down, left, right;
    };
    // Half the side plus half a cell: 5 cells give 2.5 + 0.5 = 3, 4 columns give 2.5 and 3 rows
    // give 2. These values are exact in binary, so comparing floats for equality works.
    for (const Case& c : {Case{{5, 5}, {0, 3}, {0, -3}, {-3, 0}, {3, 0}},
                          Case{{4, 3}, {0, 2}, {0, -2}, {-2.5f, 0}, {2.5f, 0}}}) {
        Load(c.size);
        EXPECT_EQ(At(handles->upHandle), c.up) << c.size;
        EXPECT_EQ(At(handles->downHandle), c.down) << c.size;
        EXPECT_EQ(At(handles->leftHandle), c.left) << c.size;
        EXPECT_EQ(At(handles->rightHandle), c.right) << c.size;
        (void)handles->UnloadData();
    }
    Load({5, 5});
    // Two columns on the left and one row on top make the board 7 by 6, so the right handle moves
    // to 3.5 + 0.5 = 4 and the upper one to 3 + 0.5 = 3.5.
    mold->Resize({2, 0, 0, 1});
    EXPECT_EQ(At(handles->rightHandle), Float3(4, 0, 0));
    EXPECT_EQ(At(handles->upHandle), Float3(0, 3.5f, 0));
    (void)handles->UnloadData();
    // Eight columns would put the right handle at 4.5; it stays at 4 because UnloadData ended the
    // observation.
    mold->Resize({0, 0, 1, 0});  // no longer observed
    EXPECT_EQ(At(handles->rightHandle), Float3(4, 0, 0));
}

TEST_F(ResizeHandlesTest, PassOneDragAtATimeWithTheHandlesDirection) {
    Load({5, 5});
    handles->callback = std::make_shared<DragLog>("a", calls);
    // The callback gets the offset from the press, not the place of the pointer: a begin is at (0,
    // 0), and the end at world (5, 0) is reported as (2, 0).
    Drag({3, 0}, {2, 0});                          // the right handle
    Drag({0, 3}, {0, 2}, 4, false);                // the up handle, held
    Drag({-3, 0}, {-1, 0}, 5);                     // the left handle meanwhile: ignored
    Pointer(InputEvent::EType::PointerUp, {0, 5}, 4);
    Frames(1);
    std::vector<std::string> expected = {
        "a begin (1, 0) (0,0)", "a drag (1, 0) (100,0)", "a drag (1, 0) (200,0)", "a end (1, 0) (200,0)",
        "a begin (0, 1) (0,0)", "a drag (0, 1) (0,100)", "a drag (0, 1) (0,200)", "a end (0, 1) (0,200)",
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(ResizeHandlesTest, ADragWithoutItsBeginOrCutOffByFocusLossReachesNoCallback) {
    using T = InputEvent::EType;
    Load({5, 5});
    Drag({3, 0}, {2, 0}, -1, false);  // begun with no callback
    Frames(1);
    handles->callback = std::make_shared<DragLog>("late", calls);
    // The drag began before this callback was set, so neither the move nor the release to x = 6
    // shows up among the "late" lines.
    Pointer(T::PointerMove, {6, 0});
    Pointer(T::PointerUp, {6, 0});
    Frames(1);

    Drag({3, 0}, {2, 0}, -1, false);  // begun with one callback, replaced (a reload) before it ends
    Frames(1);
    handles->callback = std::make_shared<DragLog>("new", calls);
    // Neither callback hears this end: the old one is no longer set and the new one did not get
    // the begin.
    Pointer(T::PointerUp, {5, 0});
    Frames(1);

    Drag({0, -3}, {0, -2}, -1, false);  // cut off by focus loss
    // Unlike a stroke on the board, a drag cut off by focus loss reports no end. A callback must
    // not count on an end for each begin.
    backend.Inject({T::FocusLost, {}, false, {}, -1});
    Frames(1);
    Drag({-3, 0}, {-1, 0});  // another handle is free again afterwards
    Frames(1);
    std::vector<std::string> expected = {
        "late begin (1, 0) (0,0)", "late drag (1, 0) (100,0)", "late drag (1, 0) (200,0)",
        "new begin (0, -1) (0,0)", "new drag (0, -1) (0,-100)", "new drag (0, -1) (0,-200)",
        "new begin (-1, 0) (0,0)", "new drag (-1, 0) (-50,0)", "new drag (-1, 0) (-100,0)",
        "new end (-1, 0) (-100,0)",
    };
    EXPECT_EQ(calls, expected);
}

}  // namespace
