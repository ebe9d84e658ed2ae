// Resizing the board in the editor scene by dragging its handles: whole cells on each side,
// the pieces kept on their cells, the refit of collider, camera, background and mask, the
// refusals, drags that must resize nothing, and a refit outlived by its scene.

#include <gtest/gtest.h>

#include <string>

#include "Cores/Models/Land.h"
#include "Cores/Models/Plib.h"
#include "Platform/Engine/SceneManager.h"
#include "Scripts/Scenes/Games/Placements/PlibView.h"
#include "Scripts/Scenes/Workshops/Models/Mold.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "tests/Scripts/Scenes/Workshops/WorkshopSceneFixture.h"

namespace {

using namespace Cores::Models;
using Scenes::Workshops::Components::ResizeHandle;

class WorkshopResizeTest : public TestSupport::WorkshopSceneFixture {
protected:
    WorkshopResizeTest() { Open(); }

    // The Plib view's cell, from its local position on the board.
    Float2 ViewPosition(const std::shared_ptr<IPlib>& plib) const {
        for (const auto& view : Live<Scenes::Games::Placements::PlibView>())
            if (view->Data() == plib) return view->gameObject().localPosition.xy();
        return {-99, -99};
    }
    Float2 Centre(Int2 tile) const {
        Int2 size = Mold()->Size();
        return {float(tile.x) + float(1 - size.x) / 2, float(tile.y) + float(1 - size.y) / 2};
    }
};

TEST_F(WorkshopResizeTest, EachHandleGrowsOrShrinksItsSideByWholeCellsAndThePiecesKeepTheirCells) {
    Choose(Tools()->plibTgl);
    TileStroke({{2, 2}});
    Choose(Tools()->landTgl);
    TileStroke({{1, 1}});
    auto plib = Mold()->GetPlib(2, 2);
    auto land = Mold()->GetLand(1, 1);
    ASSERT_NE(plib, nullptr);
    ASSERT_NE(land, nullptr);
    auto handles = View()->resizeHandles.Get();

    struct Drag {
        Platform::Handle<ResizeHandle> handle;
        Float2 offset;     // board-local units
        const char* rect;  // the margins logged
        Int2 size;         // the board after it
        Int2 plibCell;     // where the Plib then stands
    };
    const Drag drags[] = {
        {handles->rightHandle, {2.2f, 0.3f}, "Vector4Int(0, 0, 2, 0)", {7, 5}, {2, 2}},
        {handles->leftHandle, {-1.0f, 0}, "Vector4Int(1, 0, 0, 0)", {8, 5}, {3, 2}},
        {handles->upHandle, {0.4f, 0.6f}, "Vector4Int(0, 0, 0, 1)", {8, 6}, {3, 2}},
        {handles->downHandle, {0, -2.0f}, "Vector4Int(0, 2, 0, 0)", {8, 8}, {3, 4}},
        {handles->leftHandle, {1.0f, 0}, "Vector4Int(-1, 0, 0, 0)", {7, 8}, {2, 4}},
        {handles->downHandle, {0, 0.8f}, "Vector4Int(0, -1, 0, 0)", {7, 7}, {2, 3}},
        {handles->upHandle, {0, -0.3f}, "Vector4Int(0, 0, 0, 0)", {7, 7}, {2, 3}},
    };
    for (const Drag& drag : drags) {
        (void)Logged();
        DragHandle(drag.handle, drag.offset);
        auto lines = Logged();
        ASSERT_FALSE(lines.empty()) << drag.rect;
        EXPECT_TRUE(lines.front().starts_with("[SizeHandlesCallback.OnDrag] direction:")) << lines.front();
        EXPECT_TRUE(lines.back().starts_with("[SizeHandlesCallback.OnEndDrag] offset:(")) << lines.back();
        EXPECT_TRUE(lines.back().ends_with(std::string(") rect:") + drag.rect)) << lines.back();
        EXPECT_EQ(Mold()->Size(), drag.size) << drag.rect;
        EXPECT_EQ(Mold()->GetPlib(drag.plibCell.x, drag.plibCell.y), plib) << drag.rect;
        EXPECT_EQ(plib->Pos(), drag.plibCell) << drag.rect;
        Frames(30);  // the refit
        EXPECT_EQ(ViewPosition(plib), Centre(drag.plibCell)) << "its view follows: " << drag.rect;
        Int2 size = drag.size;
        EXPECT_EQ(View()->cd->size, Float2(float(size.x + 2), float(size.y + 2))) << drag.rect;
        EXPECT_EQ(View()->sr->size, Float2(float(size.x) + 0.12f, float(size.y) + 0.12f)) << drag.rect;
        EXPECT_EQ(View()->mask->gameObject().localScale, Float3(float(size.x), float(size.y), 1)) << drag.rect;
        EXPECT_EQ(handles->upHandle->gameObject().localPosition, Float3(0, float(size.y + 1) / 2, 0)) << drag.rect;
        EXPECT_EQ(handles->rightHandle->gameObject().localPosition, Float3(float(size.x + 1) / 2, 0, 0)) << drag.rect;
    }
    EXPECT_EQ(Mold()->GetLand(1, 2), land) << "the land moved with the board's left and lower sides";
}

TEST_F(WorkshopResizeTest, MarginsBeyondTheBoardsLimitsAreRefusedAndLoggedAllTheSame) {
    auto handles = View()->resizeHandles.Get();
    (void)Logged();
    DragHandle(handles->leftHandle, {5.2f, 0});
    EXPECT_EQ(Mold()->Size(), Int2(5, 5)) << "no column would be left";
    auto lines = Logged();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().ends_with("rect:Vector4Int(-5, 0, 0, 0)")) << lines.back();

    // a board at the widest the sketch reader takes, pasted in, grows no further
    backend.SetClipboardText(
        Storages::Repositories::Sketches::SketchEx::ToSketch(*Scenes::Workshops::Models::Mold::Blank(128, 2)));
    Click(*Menu()->pasteBtn.Get());
    AwaitReload();
    ASSERT_EQ(Mold()->Size(), Int2(128, 2));
    (void)Logged();
    DragHandle(handles->rightHandle, {5, 0});  // some pixels: a cell is small on so wide a board
    EXPECT_EQ(Mold()->Size(), Int2(128, 2));
    lines = Logged();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "[Mold.Resize] Size(133, 2) is larger than (128, 128).");
    DragHandle(handles->leftHandle, {5, 0});  // shrinking it is fine
    EXPECT_EQ(Mold()->Size(), Int2(123, 2));
}

TEST_F(WorkshopResizeTest, DragsCutOffOrBegunBeforeTheBoardWasShownResizeNothing) {
    auto handles = View()->resizeHandles.Get();
    auto right = handles->rightHandle;
    Float2 start = PixelOf(right->gameObject().localPosition.xy());
    Float2 away = PixelOf(right->gameObject().localPosition.xy() + Float2{2, 0});

    // focus lost in mid-drag
    Pointer(EType::PointerDown, start);
    Pointer(EType::PointerMove, away);
    backend.Inject({EType::FocusLost, {}, false, {}, -1});
    Pointer(EType::PointerUp, away);
    Frames(1);
    EXPECT_EQ(Mold()->Size(), Int2(5, 5));

    // a press and a release on the handle, no drag
    Pointer(EType::PointerDown, start);
    Pointer(EType::PointerUp, start);
    Frames(1);
    EXPECT_EQ(Mold()->Size(), Int2(5, 5));

    // a second pointer drags another handle meanwhile: only the first drag counts
    Float2 up = PixelOf(handles->upHandle->gameObject().localPosition.xy());
    Pointer(EType::PointerDown, start);
    Pointer(EType::PointerMove, away);
    Pointer(EType::PointerDown, up, 4);
    Pointer(EType::PointerMove, up + Float2{0, 150}, 4);
    Pointer(EType::PointerUp, up + Float2{0, 150}, 4);
    Pointer(EType::PointerUp, away);
    Frames(1);
    EXPECT_EQ(Mold()->Size(), Int2(7, 5));

    // begun while the board reloads, ended once it is shown again: its end has no begin
    Click(*Menu()->resetBtn.Get());
    Frames(2);
    ASSERT_FALSE(Shown());
    start = PixelOf(right->gameObject().localPosition.xy());
    away = PixelOf(right->gameObject().localPosition.xy() + Float2{2, 0});
    Pointer(EType::PointerDown, start);
    Pointer(EType::PointerMove, away);
    ASSERT_TRUE(FramesUntil([&] { return Shown(); }, 300));
    Pointer(EType::PointerUp, away);
    Frames(1);
    EXPECT_EQ(Mold()->Size(), Int2(5, 5));
}

TEST_F(WorkshopResizeTest, ARefitOutlivedByItsSceneEndsQuietly) {
    DragHandle(View()->resizeHandles->rightHandle, {3, 0});
    ASSERT_EQ(Mold()->Size(), Int2(8, 5));
    Platform::SceneManager::Register("Empty", [] {});
    StartScene("Empty");  // while the camera, background and mask are still on their way
    Frames(40);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
