// The piece views made from their templates by the layer views: each reads its look once.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Assets/Scenes/Placements.h"
#include "Scripts/Scenes/Games/Placements/GroundViews.h"
#include "Scripts/Scenes/Games/Placements/KnifeViews.h"
#include "Scripts/Scenes/Games/Placements/LandView.h"
#include "Scripts/Scenes/Games/Placements/PropViews.h"
#include "tests/Scripts/Scenes/Games/BoardFixture.h"

namespace {

using namespace Cores::Models;
using namespace Scenes::Games::Placements;
using TestSupport::PlateSketch;

class PieceViewsTest : public TestSupport::BoardFixture {
protected:
    // Searches the live views by the cell of their data and returns null if none is there. The
    // region helpers dereference the result unchecked, so ask them only about cells that hold such
    // a view.
    template <typename TView> std::shared_ptr<TView> At(Int2 cell) const {
        for (auto& found : Views<TView>())
            if (found->Data()->Pos() == cell) return found;
        return nullptr;
    }
    // The atlas region the block at cell shows.
    SDL_Rect BlockRegion(Int2 cell) const { return At<BlockView>(cell)->sr->sprite->rect(); }
    // The atlas region the land at cell shows for its shape.
    SDL_Rect LandRegion(Int2 cell) const { return At<LandView>(cell)->shapeSr->sprite->rect(); }
    // The region of the atlas tile of these sides and corners (the block and land atlases share it).
    static SDL_Rect Tile(std::uint8_t sides, std::uint8_t corners) {
        using namespace Assets::Scenes;
        // A key's index is also its tile's place in the atlas, counted row by row. The region
        // starts 2 pixels inside its slot, so index JoinTileColumns, the first of the second row,
        // gives x = 2 and y = JoinTileSlot + 2.
        auto keys = JoinTileKeys();
        for (int i = 0; i < JoinTileCount; ++i)
            if (keys[std::size_t(i)].sides == sides && keys[std::size_t(i)].corners == corners)
                return {(i % JoinTileColumns) * JoinTileSlot + 2, (i / JoinTileColumns) * JoinTileSlot + 2, 128,
                        128};
        // A mix of sides and corners without a tile gives an all-zero rect, which equals no real
        // tile of 128 by 128, so a mistyped expectation fails.
        return {};
    }
};

// SDL_Rect has no comparison of its own. In this unnamed namespace the operator is not found from
// inside gtest's templates, which is why the tests write EXPECT_TRUE(a == b) and not EXPECT_EQ.
bool operator==(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

TEST_F(PieceViewsTest, BlocksJoinTheirBlockNeighboursOnly) {
    // rows top first: a 2 by 2 square, a countdown block, a block alone on the border
    auto sketch = PlateSketch({"##..#", "##...", ".....", "#...."});
    // Rows are given top first but y counts upwards, so (2, 3) is in the top row, right beside the
    // block at (1, 3). That block's expected tile still has no Right.
    sketch.plate->InsertGround(2, 3, CountdownBlock::Create(4));
    Load(sketch.Recorded());
    // Sides and corners are two separate masks that use the same bit values, so they must not be
    // mixed. The block at (0, 3) has blocks to its right, below and diagonally between: sides 2 +
    // 4 = 6, corners 2.
    enum : std::uint8_t { Up = 1, Right = 2, Down = 4, Left = 8, UR = 1, DR = 2, DL = 4, UL = 8 };
    struct Case {
        Int2 cell;
        SDL_Rect region;
    };
    for (const Case& c : {Case{{0, 3}, Tile(Right | Down, DR)}, Case{{1, 3}, Tile(Down | Left, DL)},
                          Case{{0, 2}, Tile(Up | Right, UR)}, Case{{1, 2}, Tile(Up | Left, UL)},
                          Case{{4, 3}, Tile(0, 0)}, Case{{0, 0}, Tile(0, 0)}}) {
        EXPECT_TRUE(BlockRegion(c.cell) == c.region) << c.cell << ": a countdown block or the border is no block";
    }
    // Corners count only where both sides next to them join. By number of joined sides that gives
    // 1 for none, 4 for one, 2 + 8 for two, 16 for three and 16 for four: 47.
    EXPECT_EQ(Assets::Scenes::JoinTileKeys().size(), 47u);
}

TEST_F(PieceViewsTest, BlocksJoinABlockPaintedBesideThemAndPartWhenItIsErased) {
    auto plate = PlateSketch({"#.#", "..."}).Recorded();
    Load(plate);
    enum : std::uint8_t { Right = 2, Left = 8 };
    // The plate is changed after Load and not loaded again, so the existing views of the outer
    // blocks have to pick up their new neighbour themselves.
    plate->InsertGround(1, 1, Block::Create());
    EXPECT_TRUE(BlockRegion({0, 1}) == Tile(Right, 0));
    EXPECT_TRUE(BlockRegion({1, 1}) == Tile(Right | Left, 0));
    EXPECT_TRUE(BlockRegion({2, 1}) == Tile(Left, 0));

    // Erasing a block means putting a floor in its place. Only the outer two are checked, as the
    // middle cell is no longer a block.
    plate->InsertGround(1, 1, Floor::Normal());
    EXPECT_TRUE(BlockRegion({0, 1}) == Tile(0, 0));
    EXPECT_TRUE(BlockRegion({2, 1}) == Tile(0, 0));
}

TEST_F(PieceViewsTest, LandsJoinTheirNeighboursOfTheSameFruitOnly) {
    // rows top first: a 2 by 2 land of fruit 0 beside a land of fruit 1, a land alone on the border
    auto sketch = PlateSketch({"....", "....", "...."}).Lands({"00..", "001.", "...4"});
    Load(sketch.Recorded());
    enum : std::uint8_t { Up = 1, Right = 2, Down = 4, Left = 8, UR = 1, DR = 2, DL = 4, UL = 8 };
    struct Case {
        Int2 cell;
        SDL_Rect region;
        EFruit fruit;
    };
    // The land at (1, 1) has fruit 1 on its right and still shows only Up and Left. The lands at
    // (2, 1) and (3, 0) touch at a corner only, and each stands alone.
    for (const Case& c : {Case{{0, 2}, Tile(Right | Down, DR), EFruit::Fruit0},
                          Case{{1, 2}, Tile(Down | Left, DL), EFruit::Fruit0},
                          Case{{0, 1}, Tile(Up | Right, UR), EFruit::Fruit0},
                          Case{{1, 1}, Tile(Up | Left, UL), EFruit::Fruit0}, Case{{2, 1}, Tile(0, 0), EFruit::Fruit1},
                          Case{{3, 0}, Tile(0, 0), EFruit::Fruit4}}) {
        auto land = At<LandView>(c.cell);
        EXPECT_TRUE(LandRegion(c.cell) == c.region) << c.cell << ": another fruit or a diagonal only is no join";
        // The fruit's number is the index into both the colours and the bodies; at() throws if
        // either list is too short for it.
        EXPECT_EQ(land->shapeSr->color, land->shapeColors.at(std::size_t(c.fruit))) << c.cell;
        EXPECT_EQ(land->bodySr->sprite, land->bodies.at(std::size_t(c.fruit))) << c.cell;
    }
}

TEST_F(PieceViewsTest, LandsJoinALandPaintedBesideThemAndPartWhenItIsErasedOrRepainted) {
    auto plate = PlateSketch({"...", "..."}).Lands({"0.0", "..."}).Recorded();
    Load(plate);
    // painted as the editor paints, into the lands alone: no contour takes the cell yet
    auto& lands = plate->Lands();
    enum : std::uint8_t { Right = 2, Left = 8 };
    struct Step {
        const char* what;
        std::function<void()> paint;
        SDL_Rect left, right;
    };
    // The steps build on one another and must stay in this order: the third needs the cell emptied
    // by the second, and the last paints over a land that is still there.
    const Step steps[] = {
        {"a land of the fruit between", [&lands] { lands->Insert(1, 1, Land::Normal(EFruit::Fruit0)); },
         Tile(Right, 0), Tile(Left, 0)},
        {"erased", [&lands] { lands->Remove(1, 1); }, Tile(0, 0), Tile(0, 0)},
        {"painted again", [&lands] { lands->Insert(1, 1, Land::Normal(EFruit::Fruit0)); }, Tile(Right, 0),
         Tile(Left, 0)},
        {"painted over with another fruit", [&lands] { lands->Insert(1, 1, Land::Normal(EFruit::Fruit2)); },
         Tile(0, 0), Tile(0, 0)},
    };
    for (const Step& step : steps) {
        step.paint();
        // The outer lands are never painted themselves, so any change of their tiles comes from
        // the cell between them.
        EXPECT_TRUE(LandRegion({0, 1}) == step.left) << step.what;
        EXPECT_TRUE(LandRegion({2, 1}) == step.right) << step.what;
    }
    EXPECT_TRUE(LandRegion({1, 1}) == Tile(0, 0)) << "the repainted land stands alone";
}

TEST_F(PieceViewsTest, EachKindShowsWhatItsPieceSays) {
    auto sketch = PlateSketch({"-|+.", "....", "...."}).BladeBetween({0, 0}, {1, 0}).BladeBetween({0, 0}, {0, 1});
    sketch.NeedleBelowLeftOf({1, 1}).Lands({"....", "....", "3..."});
    sketch.Teleport({1, 1}, "open").Teleport({2, 1}, "done").Exit({3, 1});
    // Completed before Load, because a teleport's view reads this state only when it is made.
    std::dynamic_pointer_cast<ITeleport>(sketch.plate->GetProp(2, 1))->Completed(true);
    Load(sketch.Recorded());

    // One blade stands between side-by-side cells and the other between stacked ones, so both
    // directions are covered. The sprites are also compared with each other below, since the loop
    // alone would pass if both looks were the same.
    auto blades = Views<BladeView>();
    ASSERT_EQ(blades.size(), 2u);
    for (auto& blade : blades)
        EXPECT_EQ(blade->sr->sprite, blade->Data()->IsVertical() ? blade->bladeVS : blade->bladeHS);
    EXPECT_NE(blades[0]->sr->sprite, blades[1]->sr->sprite);
    // The plate is centred on the origin: on 4 by 3 cells, cell (1, 1) lies at (1 - 1.5, 1 - 1) =
    // (-0.5, 0). Its lower left corner is half a cell further each way, at (-1, -0.5).
    EXPECT_EQ(Views<NeedleView>().at(0)->gameObject().localPosition, Float3(-1, -0.5f, 0)) << "on the gap grid";

    auto land = Views<LandView>().at(0);
    EXPECT_EQ(land->bodySr->sprite, land->bodies[3]);

    auto open = At<TeleportView>({1, 1}), done = At<TeleportView>({2, 1});
    // The label is a number, not the name given in the sketch.
    EXPECT_EQ(open->indexT->text, "1");
    EXPECT_EQ(done->indexT->text, "2");
    EXPECT_EQ(open->mr->material, open->undoneMat);
    EXPECT_EQ(open->indexT->color, open->undoneTextColor);
    EXPECT_EQ(done->mr->material, done->completedMat);
    EXPECT_EQ(done->indexT->color, done->completeTextColor);
    EXPECT_EQ(Views<ExitView>().size(), 1u);

    // every floor type has a look of its own, so slip floors and their directions show
    auto normal = At<FloorView>({0, 0})->sr->sprite;
    // The three marks in the sketch's top row are the floors at y = 2; (0, 0) is a plain one to
    // compare with.
    for (Int2 cell : {Int2{0, 2}, Int2{1, 2}, Int2{2, 2}}) EXPECT_NE(At<FloorView>(cell)->sr->sprite, normal) << cell;
    EXPECT_NE(At<FloorView>({0, 2})->sr->sprite, At<FloorView>({1, 2})->sr->sprite);
}

TEST_F(PieceViewsTest, ALookIsReadOnceAndADeletedViewFollowsNothing) {
    auto plate = PlateSketch({"...", "..."}).Teleport({0, 0}, "t").Recorded();
    Load(plate);
    auto teleport = std::dynamic_pointer_cast<ITeleport>(plate->GetProp(0, 0));
    auto view0 = At<TeleportView>({0, 0});
    teleport->Completed(true);
    EXPECT_EQ(view0->mr->material, view0->undoneMat) << "kept until the view is made again";
    // The second argument is the cell moved to: on 3 by 2 cells, (2, 1) lies at (2 - 1, 1 - 0.5) =
    // (1, 0.5).
    teleport->Offseted({0, 0}, {2, 1});
    EXPECT_EQ(view0->gameObject().localPosition, Float3(1, 0.5f, 0)) << "an offset moves it at once";
    Unload();
    // The shared pointer keeps the view's object readable after Unload. Had it still followed its
    // teleport, it would now be at (0, 0.5).
    teleport->Offseted({2, 1}, {1, 1});
    EXPECT_EQ(view0->gameObject().localPosition, Float3(1, 0.5f, 0));
    EXPECT_FALSE(view0->IsAlive());
}
