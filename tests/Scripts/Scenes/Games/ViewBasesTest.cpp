/*
 * Checks the view base classes through small concrete views: how layers and boards turn cells into
 * local places and back, and how a placement view follows its model's offsets. Loading a plate's
 * data fixes the size on which the conversions centre, so a view is loaded before it is asked.
 * Tile cells are one unit apart and gap cells half a unit. An observer carries offsets from the
 * model to the view, which has jumped by the time the calls return.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Cores/Models/Plate.h"
#include "Platform/Engine/GameObject.h"
#include "Scripts/Scenes/Games/Collections/AreaView.h"
#include "Scripts/Scenes/Games/Collections/WareView.h"
#include "Scripts/Scenes/Games/Models/PlacementObserver.h"
#include "Scripts/Scenes/Games/Placements/PlacementView.h"
#include "tests/Support/EngineFixture.h"

namespace {

using namespace Cores::Models;
using Cores::Collections::IArea;
using Platform::GameObject;

class GroundsTestView : public Scenes::Games::Collections::AreaView<IArea<IGround>, IGround> {};
class GapsTestView : public Scenes::Games::Collections::AreaView<IArea<IGap>, IGap> {};

class FloorTestView : public Scenes::Games::Placements::TileView<IFloor> {
public:
    using Observer = Scenes::Games::Models::TileObserver<FloorTestView, TileUpdater>;
};

class BoardTestView : public Scenes::Games::Collections::WareView<IWare> {
public:
    using WareView::GapPos2Local;
    using WareView::Local2GapPos;
    using WareView::Local2TilePos;
    using WareView::TilePos2Local;
};

class ViewBasesTest : public TestSupport::EngineFixture {
protected:
    template <typename T> static std::shared_ptr<T> Make() { return GameObject::Create("View")->AddComponent<T>(); }
};

TEST_F(ViewBasesTest, LayerViewsCentreTilesAndGapsOnTheirOrigin) {
    auto grounds = Make<GroundsTestView>();
    auto gaps = Make<GapsTestView>();
    (void)grounds->LoadData(Plate::Blank(1, 1)->Grounds());
    EXPECT_EQ(grounds->TilePos2Local({0, 0}), Float2(0, 0));

    auto plate = Plate::Blank(4, 3);
    (void)grounds->LoadData(plate->Grounds());
    (void)gaps->LoadData(plate->Gaps());
    // Tile (x, y) stands at (x - 1.5, y - 1), with half of 4 - 1 and of 3 - 1 taken off. The same
    // view was centred for a 1 by 1 plate before, so a second load must centre it anew.
    EXPECT_EQ(grounds->TilePos2Local({0, 0}), Float2(-1.5f, -1));
    EXPECT_EQ(grounds->TilePos2Local({3, 2}), Float2(1.5f, 1));
    // Gap (x, y) stands at (x / 2 - 2, y / 2 - 1.5), so tile t has gap cell 2t + 1.
    EXPECT_EQ(gaps->GapPos2Local({1, 1}), Float2(-1.5f, -1)) << "a tile's gap cell stands on the tile";
    EXPECT_EQ(gaps->GapPos2Local({0, 0}), Float2(-2, -1.5f)) << "the lower left corner";
}

TEST_F(ViewBasesTest, BoardConversionsRoundTripAndTakeHalvesUp) {
    auto board = Make<BoardTestView>();
    (void)board->LoadData(Plate::Blank(4, 3));
    struct Case {
        Float3 local;
        Int2 tile;
        Int2 gap;
    };
    // Local x = -1 is tile 0.5, taken up to 1, and x = -2 is tile -0.5, taken up to 0. Rounding
    // halves away from zero would give -1 there, off the board. For gaps, x = -1.75 is 0.5 and
    // goes to 1.
    for (const Case& c : {Case{{-1.5f, -1, 0}, {0, 0}, {1, 1}}, Case{{-1.0f, -1, 0}, {1, 0}, {2, 1}},
                          Case{{-1.99f, -1, 0}, {0, 0}, {0, 1}}, Case{{-2, -1.5f, 0}, {0, 0}, {0, 0}},
                          Case{{-1.75f, -1.5f, 0}, {0, 0}, {1, 0}}}) {
        EXPECT_EQ(board->Local2TilePos(c.local), c.tile) << c.local;
        EXPECT_EQ(board->Local2GapPos(c.local), c.gap) << c.local;
    }
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 7; ++y) {
            Int2 gap{x, y};
            EXPECT_EQ(board->Local2GapPos(board->GapPos2Local(Float2(gap))), gap);
            if (x < 4 && y < 3) {
                EXPECT_EQ(board->Local2TilePos(board->TilePos2Local(Float2(gap))), gap);
            }
        }
}

TEST_F(ViewBasesTest, OffsetsQueueAJumpToTheNewCellInOrder) {
    auto plate = Plate::Blank(4, 3);
    auto grounds = Make<GroundsTestView>();
    (void)grounds->LoadData(plate->Grounds());
    auto floorView = GameObject::Create("Floor", &grounds->gameObject())->AddComponent<FloorTestView>();
    floorView->AreaView(grounds);
    std::shared_ptr<IFloor> floor = std::dynamic_pointer_cast<IFloor>(plate->GetGround(0, 0));
    (void)floorView->LoadData(floor);

    (void)floorView->ChangeOffset({2, 2}, {2, 2});
    EXPECT_EQ(floorView->gameObject().localPosition, Float3(0.5f, 1, 0)) << "start equal to end still places";

    // Declared after floorView, so it is destroyed first and the raw pointer it is given stays
    // valid.
    FloorTestView::Observer observer(floorView.get());
    observer.Observe(floor);
    floor->Offseted({0, 0}, {1, 0});
    floor->Offseted({1, 0}, {3, 1});
    // Cell (3, 1) less (1.5, 1). The first offset alone would leave the view at (-0.5, -1).
    EXPECT_EQ(floorView->gameObject().localPosition, Float3(1.5f, 0, 0)) << "the second offset jumped last";

    (void)floorView->Delete();
    EXPECT_EQ(floorView->AreaView(), nullptr);
    EXPECT_FALSE(floorView->IsAlive());
}

}  // namespace
