#include <gtest/gtest.h>

#include "tests/Support/PlateSketch.h"

using namespace Cores::Models;
using namespace TestSupport;

// A piece put over a glued one replaces it in its group too: the group must not keep the piece
// that left the board (a swipe would move it, or touch it after it is freed).
TEST(ReplacedPiece, LeavesNoGhostInItsGroup) {
    PlateSketch board({"...."});
    board.Plibs({"AA.."}).Lands({"0000"});
    board.plate->InsertPlib(1, 0, Plib::Normal(EFruit::Fruit1));
    board.plate->InsertLand(1, 0, Land::Normal(EFruit::Fruit2));
    EXPECT_EQ(board.plate->GetPlib(0, 0)->Graph()->Count(), 1u);
    EXPECT_EQ(board.plate->GetPlib(1, 0)->Graph()->Count(), 1u);
    EXPECT_EQ(board.plate->GetLand(0, 0)->Graph()->Count(), 3u);
    EXPECT_EQ(board.plate->GetLand(1, 0)->Graph()->Count(), 1u);
    auto plate = board.Recorded();
    EXPECT_TRUE(plate->Swipe(Right));
    EXPECT_TRUE(plate->HasPlib(1, 0));
    EXPECT_TRUE(plate->HasPlib(2, 0));
    EXPECT_FALSE(plate->HasPlib(0, 0));
}
