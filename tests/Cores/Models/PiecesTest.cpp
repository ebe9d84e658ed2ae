/*
 * Checks single pieces of a board without building a whole plate: which cells a knife separates,
 * when a ground lets something slide, what a teleport's snapshot carries and how a tile reads its
 * neighbours. Knife positions count on the gap grid, where tile t has its centre at 2t+1 and its
 * edges at 2t and 2t+2, while slit pairs are given in tile cells. The knife tests go through
 * Placed, which gives a knife a position first; the ground, prop and tile tests use loose pieces
 * or small layers of their own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Cores/Collections/Area.h"
#include "Cores/Models/Grounds.h"
#include "Cores/Models/Knives.h"
#include "Cores/Models/Props.h"
#include "Cores/Tools/WareEx.h"
#include "TovikCores/Tools/Errors.h"

using namespace Cores;
using namespace Cores::Models;
using Pairs = std::vector<SlitPair>;

namespace {

// The shift of 8 keeps the insert index from going negative for border knives, and the 64 cells
// leave room above it. The knife comes back holding pos, not the shifted cell.
template <typename K> std::shared_ptr<K> Placed(std::shared_ptr<K> knife, Int2 pos) {
    static auto gaps = Collections::Area<IGap>::Create(7, 7);  // a 3 by 3 board's gap grid, wide enough
    auto area = Collections::Area<ITile>::Create(64, 64);
    (void)gaps;
    // Place through a throwaway layer whose origin is shifted, so border cells can be tested too.
    area->Insert(pos.x + 8, pos.y + 8, knife);
    // Without this step the knife would keep the shifted cell: for {3, 2} it would report {11,
    // 10}, and the expected pairs below would not match.
    knife->Offseted(knife->Pos(), pos);
    return knife;
}

// Stands in for a running fling. The flag passed to the constructor is the one answer that differs
// between instances: false for a first step, true once something has already slid.
class FakeFling : public IFlingTransaction {
public:
    explicit FakeFling(bool slided) : mSlided(slided) {}
    void BeginFling(Int2) override {}
    bool IsFlinging() const override { return true; }
    void EndFling() override {}
    bool IsSlidedInFlinging() const override { return mSlided; }

private:
    bool mSlided;
};

}  // namespace

TEST(Knives, BladeSlitPairs) {
    // At {3, 2} x is odd and y even, so the blade lies on the edge between rows 0 and 1 at column
    // 1. A sideways move gives the pair at that column and the pair one column further; a move
    // across the blade gives none.
    auto blade = Placed(Blade::Normal(), {3, 2});
    EXPECT_EQ(blade->GetSlitPairs({1, 0}), (Pairs{{{1, 0}, {1, 1}}, {{2, 0}, {2, 1}}}));
    EXPECT_EQ(blade->GetSlitPairs({-1, 0}), (Pairs{{{1, 0}, {1, 1}}, {{0, 0}, {0, 1}}}));
    EXPECT_TRUE(blade->GetSlitPairs({0, 1}).empty());
    EXPECT_TRUE(blade->GetSlitPairs({0, -1}).empty());
    auto left = Placed(Blade::Normal(), {0, 3});
    EXPECT_EQ(left->GetSlitPairs({0, 1}), (Pairs{{{-1, 1}, {0, 1}}, {{-1, 2}, {0, 2}}}));
    EXPECT_EQ(left->GetSlitPairs({0, -1}), (Pairs{{{-1, 1}, {0, 1}}, {{-1, 0}, {0, 0}}}));
    auto bottom = Placed(Blade::Normal(), {3, 0});
    EXPECT_EQ(bottom->GetSlitPairs({1, 0}), (Pairs{{{1, -1}, {1, 0}}, {{2, -1}, {2, 0}}}));
    EXPECT_FALSE(blade->CanSlideCross());
}

TEST(Knives, NeedleSlitPairs) {
    // Both coordinates even means a corner, here the one shared by cells (0, 0) to (1, 1). The
    // direction picks the two cells on the far side, so right gives column 1 and up gives row 1.
    auto needle = Placed(Needle::Normal(), {2, 2});
    EXPECT_EQ(needle->GetSlitPairs({1, 0}), (Pairs{{{1, 0}, {1, 1}}}));
    EXPECT_EQ(needle->GetSlitPairs({-1, 0}), (Pairs{{{0, 0}, {0, 1}}}));
    EXPECT_EQ(needle->GetSlitPairs({0, 1}), (Pairs{{{0, 1}, {1, 1}}}));
    EXPECT_EQ(needle->GetSlitPairs({0, -1}), (Pairs{{{0, 0}, {1, 0}}}));
    auto left = Placed(Needle::Normal(), {0, 2});
    EXPECT_EQ(left->GetSlitPairs({-1, 0}), (Pairs{{{-1, 0}, {-1, 1}}}));
    EXPECT_EQ(left->GetSlitPairs({0, 1}), (Pairs{{{-1, 1}, {0, 1}}}));
    auto bottom = Placed(Needle::Normal(), {2, 0});
    EXPECT_EQ(bottom->GetSlitPairs({0, -1}), (Pairs{{{0, -1}, {1, -1}}}));
    // {1, 2} has an odd x, so it is an edge and not a corner; a needle cannot stand there and the
    // call must throw.
    auto onEdge = Placed(Needle::Normal(), {1, 2});
    try {
        onEdge->GetSlitPairs({1, 0});
        FAIL();
    } catch (const TovikCores::Tools::InvalidDataError& e) {
        EXPECT_STREQ(e.what(), "illegal Needle.Pos or direction.");
    }
    EXPECT_THROW(needle->GetSlitPairs({1, 1}), TovikCores::Tools::InvalidDataError);
}

TEST(Knives, BladeOrientation) {
    // An even x with an odd y is an edge between two columns, hence vertical. Two even coordinates
    // name no edge, so {2, 2} throws.
    EXPECT_TRUE(Placed(Blade::Normal(), {2, 3})->IsVertical());
    EXPECT_FALSE(Placed(Blade::Normal(), {3, 2})->IsVertical());
    try {
        Placed(Blade::Normal(), {2, 2})->IsVertical();
        FAIL();
    } catch (const TovikCores::Tools::InvalidDataError& e) {
        EXPECT_STREQ(e.what(), "Invalid Pos.");
    }
    EXPECT_EQ(Tools::WareEx::GapPos2TilePos({5, 3}), (Int2{2, 1}));
    // The centres of the two tiles are at x 5 and 7 and y 7, which puts the edge between them at
    // {6, 7}.
    EXPECT_EQ(Tools::GapEx::GetGapPosBetweenTiles({2, 3}, {3, 3}), (Int2{6, 7}));
}

TEST(Grounds, SlideRules) {
    const Int2 dirs[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    FakeFling first(false), later(true);
    // laterH and laterV are the answers for leaving sideways and upright after the first step; in
    // covers entering, and leaving on the first step as well.
    struct Case {
        std::shared_ptr<IGround> ground;
        bool laterH, laterV, in;
    };
    const Case cases[] = {
        {Floor::Normal(), false, false, true}, {Floor::HSlip(), true, false, true}, {Floor::VSlip(), false, true, true},
        {Floor::Slip(), true, true, true},     {Block::Create(), false, false, false},
        {CountdownBlock::Create(3), false, false, false},
    };
    for (const auto& c : cases) {
        bool blocks = !c.in;
        for (Int2 d : dirs) {
            EXPECT_EQ(c.ground->CanSlideIn(d), c.in);
            EXPECT_EQ(c.ground->CanSlideOut(d, first), !blocks);
            EXPECT_EQ(c.ground->CanSlideOut(d, later), d.y == 0 ? c.laterH : c.laterV);
        }
    }
    EXPECT_EQ(Floor::Normal()->Type(), IFloor::EType::Normal);
    EXPECT_EQ(Floor::HSlip()->Type(), IFloor::EType::HSlip);
    EXPECT_EQ(Floor::VSlip()->Type(), IFloor::EType::VSlip);
    EXPECT_EQ(Floor::Slip()->Type(), IFloor::EType::Slip);
    // Each call makes a separate floor, which belongs to no layer until it is inserted.
    EXPECT_NE(Floor::Normal(), Floor::Normal());
    EXPECT_EQ(Floor::Normal()->Area(), nullptr);
}

TEST(Props, TeleportSnapshotKeepsTheChapterButNotTheSolvedFlag) {
    auto teleport = Teleport::Create("ch2");
    teleport->Completed(true);
    auto backup = teleport->Backup();
    auto& snapshot = dynamic_cast<Teleport&>(*backup);
    EXPECT_EQ(snapshot.Chapter(), "ch2");
    EXPECT_FALSE(snapshot.Completed());

    auto props = Collections::Area<IProp>::Create(2, 2);
    props->Insert(0, 0, teleport);
    // Two records and one undo restore the teleport from a snapshot. The snapshot's own flag is
    // false, so the flag still being true shows that restoring does not write it back.
    props->Record();
    props->Record();
    props->Undo();
    EXPECT_TRUE(teleport->Completed());
}

TEST(Tiles, Near8ReadsTheOwnLayerInClockwiseOrder) {
    auto grounds = Collections::Area<IGround>::Create(3, 3);
    for (auto c : {Int2{0, 0}, Int2{0, 1}, Int2{1, 1}}) grounds->Insert(c.x, c.y, Floor::Normal());
    grounds->Insert(1, 0, Block::Create());
    // Cell (0, 0) has neighbours up, up-right and right, the first three places in the clockwise
    // order; places beyond the border count as false. The filter then drops the block on the
    // right.
    auto& corner = grounds->Get(0, 0);
    EXPECT_EQ(corner->GetNear8(), (Collections::Near8{true, true, true, false, false, false, false, false}));
    auto onlyFloors = [](ITile* t) { return dynamic_cast<IFloor*>(t) != nullptr; };
    EXPECT_EQ(corner->GetNear8(onlyFloors), (Collections::Near8{true, true, false, false, false, false, false, false}));
    EXPECT_EQ(grounds->Get(1, 1)->GetNear8().ToString(),
              "up: False, ur: False, right: False, dr: False, down: True, dl: True, left: True, ul: False");
}
