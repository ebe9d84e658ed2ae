// Boards built piece by piece merge their groups exactly as plain scans of every pair of groups
// do: the same annexes in the same order, the same member order and the same glue.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "tests/Support/PlainRules.h"
#include "tests/Support/LogCapture.h"

using namespace Cores::Models;
using namespace TestSupport;

TEST(MergeScan, InsertsMergeAsPlainScansDo) {
    LogCapture quiet;
    std::mt19937 rng(4242);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    for (int trial = 0; trial < 150; ++trial) {
        int w = 2 + pick(6), h = 2 + pick(6);
        Board fast{Plate::Blank(w, h), {}, {}};
        Board plain{Plate::Blank(w, h), {}, {}};
        for (int step = 0; step < 60; ++step) {
            int x = pick(w), y = pick(h);
            int command = pick(20);
            if (command < 11) {
                auto fruit = EFruit(pick(3));
                bool asleep = pick(3) == 0;
                for (auto* board : {&fast, &plain})
                    board->plibs.push_back(asleep ? Plib::Sleep(fruit) : Plib::Normal(fruit));
                fast.plate->InsertPlib(x, y, fast.plibs.back());
                PlainInsertPlib(*plain.plate, x, y, plain.plibs.back());
            } else if (command < 16) {
                auto fruit = EFruit(pick(2));
                for (auto* board : {&fast, &plain}) board->lands.push_back(Land::Normal(fruit));
                fast.plate->InsertLand(x, y, fast.lands.back());
                PlainInsertLand(*plain.plate, x, y, plain.lands.back());
            } else if (command < 18) {
                // A knife between two tiles keeps later neighbours apart.
                int gx = pick(2 * w + 1), gy = pick(2 * h + 1);
                if (gx % 2 == 1 && gy % 2 == 1) continue;
                for (auto* board : {&fast, &plain}) {
                    if (gx % 2 == 0 && gy % 2 == 0) board->plate->InsertGap(gx, gy, Needle::Normal());
                    else board->plate->InsertGap(gx, gy, Blade::Normal());
                }
            } else if (command < 19) {
                // A piece off its layer still counts for its group.
                for (auto* board : {&fast, &plain})
                    if (board->plate->HasPlib(x, y)) board->plate->RemovePlib(x, y);
            } else {
                for (auto* board : {&fast, &plain})
                    if (board->plate->HasLand(x, y)) board->plate->RemoveLand(x, y);
            }
            ASSERT_EQ(Describe(fast.plibs), Describe(plain.plibs)) << "trial " << trial << " step " << step;
            ASSERT_EQ(Describe(fast.lands), Describe(plain.lands)) << "trial " << trial << " step " << step;
        }
    }
}
