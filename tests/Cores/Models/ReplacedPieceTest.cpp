#include <gtest/gtest.h>

#include "tests/Support/PlateSketch.h"

using namespace Cores::Models;
using namespace TestSupport;

namespace {
constexpr Cores::Collections::Glues kNone{false, false, false, false};
}  // namespace

// A piece put over a glued one replaces it in its group too: the group must not keep the piece
// that left the board (a swipe would move it, or touch it after it is freed).
TEST(ReplacedPiece, LeavesNoGhostInItsGroup) {
    PlateSketch board({"...."});
    board.Plibs({"AA.."}).Lands({"0000"});
    board.plate->InsertPlib(1, 0, Plib::Normal(EFruit::Fruit1));
    board.plate->InsertLand(1, 0, Land::Normal(EFruit::Fruit2));
    EXPECT_EQ(board.plate->GetPlib(0, 0)->Graph()->Count(), 1u);
    EXPECT_EQ(board.plate->GetPlib(1, 0)->Graph()->Count(), 1u);
    EXPECT_EQ(board.plate->GetLand(0, 0)->Graph()->Count(), 1u);
    EXPECT_EQ(board.plate->GetLand(2, 0)->Graph()->Count(), 2u);
    EXPECT_EQ(board.plate->GetLand(1, 0)->Graph()->Count(), 1u);
    auto plate = board.Recorded();
    EXPECT_TRUE(plate->Swipe(Right));
    EXPECT_TRUE(plate->HasPlib(1, 0));
    EXPECT_TRUE(plate->HasPlib(2, 0));
    EXPECT_FALSE(plate->HasPlib(0, 0));
}

// The glue to the replaced piece goes with it, and what no longer hangs together falls apart.
TEST(ReplacedPiece, TheRestKeepsOnlyWhatStillHangsTogether) {
    PlateSketch plibs({"..."});
    plibs.Plibs({"AAA"});
    auto left = plibs.plate->GetPlib(0, 0);
    auto middle = plibs.plate->GetPlib(1, 0);
    auto right = plibs.plate->GetPlib(2, 0);
    plibs.plate->InsertPlib(1, 0, Plib::Sleep(EFruit::Fruit1));
    EXPECT_NE(left->Graph(), right->Graph());
    EXPECT_EQ(left->Graph()->Count(), 1u);
    EXPECT_EQ(right->Graph()->Count(), 1u);
    EXPECT_EQ(middle->Graph()->Count(), 1u);
    for (auto& plib : {left, middle, right}) EXPECT_EQ(plib->Glues(), kNone) << plib->ToString();

    PlateSketch lands({"..."});
    lands.Lands({"000"}).Plibs({"..A"});
    auto landLeft = lands.plate->GetLand(0, 0);
    auto landRight = lands.plate->GetLand(2, 0);
    lands.plate->InsertLand(1, 0, Land::Normal(EFruit::Fruit1));
    EXPECT_EQ(landLeft->Glues(), kNone);
    EXPECT_EQ(landRight->Glues(), kNone);
    EXPECT_NE(landLeft->Graph(), landRight->Graph());
    // Each end of the cut shape is a shape of its own now: the Plib on one pairs with it.
    auto plate = lands.Recorded();
    EXPECT_FALSE(plate->Swipe(Right));
    EXPECT_TRUE(landRight->IsPaired());
    EXPECT_FALSE(landLeft->IsPaired());
}
