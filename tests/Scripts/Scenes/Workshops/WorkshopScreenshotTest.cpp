// The editor with a painted level at three window shapes, the pictures kept in the build tree:
// the board and its handles inside the room the controls leave, whatever the shape.

#include <gtest/gtest.h>

#include <string>

#include "Platform/Render/Screenshot.h"
#include "Scripts/Scenes/Workshops/Components/BoardAreaFitter.h"
#include "Scripts/Scenes/Workshops/Inspectors/LandInspector.h"
#include "Scripts/Scenes/Workshops/Inspectors/PlibInspector.h"
#include "tests/Scripts/Scenes/Workshops/WorkshopSceneFixture.h"
#include "tests/Support/Artefacts.h"
#include "tests/Support/ScreenRects.h"

namespace {

using Platform::Ui::ScreenRect;
using Scenes::Workshops::Inspectors::LandInspector;
using Scenes::Workshops::Inspectors::PlibInspector;
using TestSupport::Inside;

class WorkshopScreenshotTest : public TestSupport::WorkshopSceneFixture {
protected:
    void Shoot(const std::string& name) {
        Frames(1);
        auto shot = backend.Screenshot();
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(Platform::Render::SavePng(*shot, TestSupport::ArtefactPath(name + ".png")));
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

}  // namespace
