// The editor with a painted level at three window shapes, the pictures kept in the build tree:
// the board and its handles inside the room the controls leave, whatever the shape; and a
// resized board that looks exactly as the same level loaded afresh.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Cores/Models/Grounds.h"
#include "Cores/Models/Knives.h"
#include "Cores/Models/Props.h"
#include "Platform/Render/Screenshot.h"
#include "Scripts/Scenes/Workshops/Components/BoardAreaFitter.h"
#include "Scripts/Scenes/Workshops/Inspectors/LandInspector.h"
#include "Scripts/Scenes/Workshops/Inspectors/PlibInspector.h"
#include "Scripts/Scenes/Workshops/Models/Mold.h"
#include "tests/Scripts/Scenes/Workshops/WorkshopSceneFixture.h"
#include "tests/Support/Artefacts.h"
#include "tests/Support/PixelDiff.h"
#include "tests/Support/ScreenRects.h"

namespace {

using Platform::Render::Texture;
using Platform::Ui::ScreenRect;
using Scenes::Workshops::Inspectors::LandInspector;
using Scenes::Workshops::Inspectors::PlibInspector;
using TestSupport::Inside;

class WorkshopScreenshotTest : public TestSupport::WorkshopSceneFixture {
protected:
    // The next frame, also kept as a picture.
    std::shared_ptr<Texture> Shoot(const std::string& name) {
        Frames(1);
        auto shot = backend.Screenshot();
        EXPECT_NE(shot, nullptr);
        if (shot) {
            EXPECT_TRUE(Platform::Render::SavePng(*shot, TestSupport::ArtefactPath(name + ".png")));
        }
        return shot;
    }
    // A 6 by 6 level: walls, a knife, two lands, two groups of Plibs and a teleport.
    void PaintLevel() {
        auto handles = View()->resizeHandles.Get();
        DragHandle(handles->rightHandle, {1, 0});
        Frames(30);
        DragHandle(handles->upHandle, {0, 1});
        Frames(30);
        auto& tools = *Tools();
        Choose(tools.blockTgl);
        TileStroke({{0, 5}, {1, 5}, {2, 5}});
        TileStroke({{5, 0}, {5, 1}});
        TileStroke({{3, 3}});
        Choose(tools.knifeTgl);
        Stroke({GapPixel({6, 1}), GapPixel({6, 2}), GapPixel({6, 3}), GapPixel({6, 4}), GapPixel({6, 5})});
        Choose(tools.landTgl);
        TileStroke({{4, 4}, {5, 4}});
        Click(*Live<LandInspector>().front()->landToggles[3].Get());
        TileStroke({{0, 0}, {1, 0}});
        Choose(tools.teleportTgl);
        TileStroke({{5, 5}});
        Choose(tools.plibTgl);
        auto panel = Live<PlibInspector>().front();
        TileStroke({{1, 2}, {2, 2}});
        Click(*panel->fruitToggles[3].Get());
        Click(*panel->sleepT.Get());
        TileStroke({{4, 1}, {4, 2}});
    }
};

TEST_F(WorkshopScreenshotTest, APaintedLevelSitsInsideTheBoardsRoomOnEveryWindowShape) {
    for (Int2 screen : {Int2{540, 960}, Int2{1080, 1920}, Int2{1280, 720}}) {
        Open(screen);
        std::string size = std::to_string(screen.x) + "x" + std::to_string(screen.y);
        PaintLevel();
        Frames(30);
        EXPECT_EQ(Mold()->Size(), Int2(6, 6)) << size;
        // the board with its handles' ring (its collider) inside the room
        Float2 half = View()->cd->size / 2;
        ScreenRect board{PixelOf(-half), PixelOf(half)};
        auto room = Live<Scenes::Workshops::Components::BoardAreaFitter>().front()->area->screenRect();
        EXPECT_TRUE(Inside(board, room)) << size;
        // a press held on a cell shows its highlight
        Pointer(EType::PointerDown, TilePixel({3, 0}));
        Shoot("workshop-" + size);
        Pointer(EType::PointerUp, TilePixel({3, 0}));
        Frames(12);
    }
}

// Walls painted by strokes (a row of three and a single block), a pasted countdown block, a
// knife and a teleport, lands and Plibs, resized by every handle in turn, growing and cutting:
// after each resize the board looks exactly as the same level pasted afresh, so no piece view
// is left where the board was before.
TEST_F(WorkshopScreenshotTest, AfterEveryResizeTheBoardLooksAsTheSameLevelLoadedAfresh) {
    Open();
    auto start = Scenes::Workshops::Models::Mold::Blank(5, 5);
    start->InsertGround(4, 4, Cores::Models::CountdownBlock::Create(3));
    start->InsertGap(6, 3, Cores::Models::Blade::Normal());
    start->InsertProp(0, 4, Cores::Models::Teleport::Create("next"));
    backend.SetClipboardText(Storages::Repositories::Sketches::SketchEx::ToSketch(*start));
    Click(*Menu()->pasteBtn.Get());
    AwaitReload();
    auto& tools = *Tools();
    Choose(tools.blockTgl);
    TileStroke({{1, 3}, {2, 3}, {3, 3}});
    TileStroke({{2, 1}});
    Choose(tools.landTgl);
    TileStroke({{0, 0}, {1, 0}});
    Choose(tools.plibTgl);
    TileStroke({{3, 0}, {4, 0}});
    Click(*Live<PlibInspector>().front()->sleepT.Get());
    TileStroke({{4, 2}});

    auto handles = View()->resizeHandles.Get();
    struct Resize {
        const char* name;
        Platform::Handle<Scenes::Workshops::Components::ResizeHandle> handle;
        Float2 offset;  // board-local units
    };
    const Resize resizes[] = {
        {"right-grow", handles->rightHandle, {1, 0}},  {"down-grow", handles->downHandle, {0, -1}},
        {"left-grow", handles->leftHandle, {-1, 0}},   {"up-grow", handles->upHandle, {0, 1}},
        {"right-cut", handles->rightHandle, {-2, 0}},  {"left-cut", handles->leftHandle, {2, 0}},
        {"down-cut", handles->downHandle, {0, 1}},     {"up-cut", handles->upHandle, {0, -2}},
    };
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> resized;  // sketch and screen
    for (const Resize& resize : resizes) {
        std::string sketch = Sketch();
        DragHandle(resize.handle, resize.offset);
        ASSERT_NE(Sketch(), sketch) << resize.name << ": the drag resized nothing";
        Frames(30);  // the refit and the highlights' fading
        resized.emplace_back(Sketch(), Shoot(std::string("workshop-resized-") + resize.name));
    }
    for (std::size_t i = 0; i < resized.size(); ++i) {
        backend.SetClipboardText(resized[i].first);
        Click(*Menu()->pasteBtn.Get());
        AwaitReload();
        Frames(30);
        auto fresh = Shoot(std::string("workshop-resized-") + resizes[i].name + "-afresh");
        ASSERT_TRUE(resized[i].second && fresh);
        EXPECT_EQ(TestSupport::DifferingPixels(*resized[i].second, *fresh), 0) << resizes[i].name;
    }
}

}  // namespace
