// Painting in the editor scene with injected pointer strokes: the insert-or-erase decision of a
// stroke's first cell, every tool with its panel's choices, the stroke's log line and
// highlights, and strokes cut short or crossed by a second pointer.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "Cores/Models/Land.h"
#include "Cores/Models/Plib.h"
#include "Scripts/Scenes/Games/Collections/GroundsView.h"
#include "Scripts/Scenes/Games/Placements/PlibView.h"
#include "Scripts/Scenes/Workshops/Inspectors/LandInspector.h"
#include "Scripts/Scenes/Workshops/Inspectors/PlibInspector.h"
#include "tests/Scripts/Scenes/Workshops/WorkshopSceneFixture.h"

namespace {

using namespace Cores::Models;
using Scenes::Workshops::Components::IndicatorView;
using Scenes::Workshops::Inspectors::LandInspector;
using Scenes::Workshops::Inspectors::PlibInspector;

class WorkshopPaintTest : public TestSupport::WorkshopSceneFixture {
protected:
    WorkshopPaintTest() { Open(); }

    // One row of the Plibs layer: '.' none, 'A'.. awake of fruit 0.., 'a'.. asleep.
    std::string PlibRow(int y) const {
        std::string row;
        for (int x = 0; x < Mold()->Size().x; ++x) {
            auto plib = Mold()->GetPlib(x, y);
            char first = plib && plib->State() == IPlib::EState::Sleep ? 'a' : 'A';
            row += plib ? char(first + int(plib->Fruit())) : '.';
        }
        return row;
    }
    // The views the board shows for its Plibs.
    int PlibViews() const { return int(Live<Scenes::Games::Placements::PlibView>().size()); }
    int ShownIndicators() const { return int(Live<IndicatorView>().size()); }
};

TEST_F(WorkshopPaintTest, AStrokeFromAnEmptyCellInsertsAlongItsPathAndOneFromAFilledCellErases) {
    Choose(Tools()->plibTgl);
    TileStroke({{0, 0}, {1, 0}, {2, 0}, {2, 1}});
    EXPECT_EQ(PlibRow(0), "AAA..");
    EXPECT_EQ(PlibRow(1), "..A..");
    EXPECT_EQ(PlibViews(), 4) << "each painted cell shows at once";

    // begins on a Plib: erases what it crosses, leaves empty cells empty
    TileStroke({{1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}});
    EXPECT_EQ(PlibRow(0), "A....");
    EXPECT_EQ(PlibRow(1), ".....");
    EXPECT_EQ(PlibViews(), 1);

    // begins outside the board, on the collider's border: its first cell on the board decides
    Stroke({PixelOf({-3, -2}), TilePixel({0, 0}), TilePixel({1, 0})});
    EXPECT_EQ(PlibRow(0), ".....") << "entering on a Plib, the stroke erases";
    TileStroke({{1, 1}});
    Stroke({PixelOf({-3, -1}), TilePixel({0, 1}), TilePixel({1, 1})});
    EXPECT_EQ(PlibRow(1), "AA...") << "entering on an empty cell, it inserts, replacing";
    EXPECT_EQ(PlibViews(), 2);
}

TEST_F(WorkshopPaintTest, EachToolPaintsItsPieceWithThePanelsChoices) {
    auto& tools = *Tools();
    Choose(tools.blockTgl);
    TileStroke({{0, 4}, {1, 4}});
    EXPECT_NE(std::dynamic_pointer_cast<IBlock>(Mold()->GetGround(0, 4)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<IBlock>(Mold()->GetGround(1, 4)), nullptr);

    Choose(tools.floorTgl);
    TileStroke({{1, 4}, {2, 4}});  // starts on a block: lays normal floors
    EXPECT_NE(std::dynamic_pointer_cast<IFloor>(Mold()->GetGround(1, 4)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<IBlock>(Mold()->GetGround(0, 4)), nullptr);

    Choose(tools.knifeTgl);
    // the edge right of tile (0, 0), the corner above it and the tile centre (1, 1) beside
    Stroke({GapPixel({2, 1}), GapPixel({2, 2}), GapPixel({1, 1})});
    EXPECT_NE(std::dynamic_pointer_cast<IBlade>(Mold()->GetGap(2, 1)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<INeedle>(Mold()->GetGap(2, 2)), nullptr);
    EXPECT_EQ(Mold()->GetGap(1, 1), nullptr);

    Choose(tools.landTgl);
    auto landPanel = Live<LandInspector>().front();
    Click(*landPanel->landToggles[3].Get());
    TileStroke({{3, 3}, {4, 3}});
    ASSERT_NE(Mold()->GetLand(4, 3), nullptr);
    EXPECT_EQ(Mold()->GetLand(4, 3)->Fruit(), EFruit::Fruit3);

    Choose(tools.teleportTgl);
    TileStroke({{4, 0}});
    auto teleport = std::dynamic_pointer_cast<ITeleport>(Mold()->GetProp(4, 0));
    ASSERT_NE(teleport, nullptr);
    EXPECT_EQ(teleport->Chapter(), "TODO chapter");
    TileStroke({{4, 0}});  // starts on a teleport: erases it
    EXPECT_EQ(Mold()->GetProp(4, 0), nullptr);

    Choose(tools.plibTgl);
    auto plibPanel = Live<PlibInspector>().front();
    Click(*plibPanel->fruitToggles[5].Get());
    Click(*plibPanel->sleepT.Get());
    TileStroke({{0, 2}, {1, 2}});
    EXPECT_EQ(PlibRow(2), "ff...");
    Click(*plibPanel->sleepT.Get());
    Click(*plibPanel->fruitToggles[2].Get());
    TileStroke({{3, 2}});
    EXPECT_EQ(PlibRow(2), "ff.C.");

    // with no tool on, a stroke changes nothing
    std::string before = Sketch();
    Choose(tools.plibTgl);  // off again
    TileStroke({{0, 0}, {1, 0}});
    EXPECT_EQ(Sketch(), before);
}

TEST_F(WorkshopPaintTest, APressLogsItsPointToolModeAndCellAndAHighlightFollowsTheStroke) {
    Choose(Tools()->knifeTgl);
    (void)Logged();
    Pointer(EType::PointerDown, GapPixel({2, 1}));
    Frames(1);
    auto lines = Logged();
    ASSERT_EQ(lines.size(), 1u);
    // the point is the pointer's (near (-1.5, -2)), in the engine's text form of a 3D vector
    std::regex line(R"(^\[InputCallback\.OnPress\] OnPress position:\(-1\.[45]\d*, -[12]\.?\d*, 0\) )"
                    R"(mToolType:Knife mPlaceMode:Gap pos:\(2, 1\) positionSnap:\(-1\.5, -2, 0\)$)");
    EXPECT_TRUE(std::regex_match(lines[0], line)) << lines[0];
    EXPECT_EQ(ShownIndicators(), 1);

    Pointer(EType::PointerMove, GapPixel({2, 1}) + Float2{2, 2});  // the same cell
    Frames(1);
    EXPECT_EQ(ShownIndicators(), 1);
    Pointer(EType::PointerMove, GapPixel({2, 3}));
    Frames(1);
    EXPECT_EQ(ShownIndicators(), 2) << "the old one lingers for 200 ms";
    Frames(11);
    EXPECT_EQ(ShownIndicators(), 1);
    Pointer(EType::PointerUp, GapPixel({2, 3}));
    Frames(11);
    EXPECT_EQ(ShownIndicators(), 0);
    EXPECT_NE(Mold()->GetGap(2, 3), nullptr);
}

TEST_F(WorkshopPaintTest, AStrokeCutByFocusLossOrCrossedBySecondPointerPaintsOnlyItsOwnCells) {
    Choose(Tools()->plibTgl);
    Pointer(EType::PointerDown, TilePixel({0, 0}));
    Pointer(EType::PointerMove, TilePixel({1, 0}));
    Frames(1);
    backend.Inject({EType::FocusLost, {}, false, {}, -1});
    Pointer(EType::PointerMove, TilePixel({2, 0}));
    Pointer(EType::PointerUp, TilePixel({2, 0}));
    Frames(1);
    EXPECT_EQ(PlibRow(0), "AA...");
    // the next stroke decides afresh: it starts on a Plib and erases
    TileStroke({{1, 0}, {2, 0}});
    EXPECT_EQ(PlibRow(0), "A....");

    Pointer(EType::PointerDown, TilePixel({0, 4}));
    Pointer(EType::PointerDown, TilePixel({4, 4}), 3);  // a second finger
    Pointer(EType::PointerMove, TilePixel({4, 3}), 3);
    Pointer(EType::PointerUp, TilePixel({4, 3}), 3);
    Pointer(EType::PointerMove, TilePixel({1, 4}));
    Pointer(EType::PointerUp, TilePixel({1, 4}));
    Frames(12);
    EXPECT_EQ(PlibRow(4), "AA...");
    EXPECT_EQ(PlibRow(3), ".....");
    EXPECT_EQ(ShownIndicators(), 0) << "no highlight is left behind";
}

}  // namespace
