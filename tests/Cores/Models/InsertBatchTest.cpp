// Plibs and lands put into a plate in a batch end in the groups, member order and glue that putting
// them in one by one gives: on small, big and packed boards, with many knives or none, in reading
// order and in any order, with pieces put over others.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PlainRules.h"

using namespace Cores::Models;
using namespace TestSupport;

namespace {

struct Shape {
    int minSide;
    int sideSpan;
    int knifePercent;  // of the edges and corners
    int plibPercent;   // of the cells, for each piece put
    bool readingOrder; // cells row by row from the top, else at random
    int replaceOdds;   // one piece in replaceOdds goes over a piece already placed, none at 0
    int fruits;
};

void Compare(std::mt19937& rng, const Shape& shape, int trials) {
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    for (int trial = 0; trial < trials; ++trial) {
        int w = shape.minSide + pick(shape.sideSpan), h = shape.minSide + pick(shape.sideSpan);
        Board batched{Plate::Blank(w, h), {}, {}};
        Board plain{Plate::Blank(w, h), {}, {}};
        for (int gy = 0; gy < 2 * h + 1; ++gy) {
            for (int gx = 0; gx < 2 * w + 1; ++gx) {
                if ((gx % 2 && gy % 2) || pick(100) >= shape.knifePercent) continue;
                for (auto* board : {&batched, &plain}) {
                    if (gx % 2 == 0 && gy % 2 == 0) board->plate->InsertGap(gx, gy, Needle::Normal());
                    else board->plate->InsertGap(gx, gy, Blade::Normal());
                }
            }
        }
        std::vector<Int2> cells;
        for (int y = h - 1; y >= 0; --y)
            for (int x = 0; x < w; ++x) cells.push_back({x, y});
        if (!shape.readingOrder) std::shuffle(cells.begin(), cells.end(), rng);
        std::vector<std::pair<Int2, bool>> puts;  // the cell, and whether a Plib goes there
        for (Int2 c : cells) {
            if (pick(100) < shape.plibPercent) puts.push_back({c, true});
            if (pick(100) < shape.plibPercent) puts.push_back({c, false});
            if (shape.replaceOdds && pick(shape.replaceOdds) == 0 && !puts.empty()) puts.push_back(puts[std::size_t(pick(int(puts.size())))]);
        }
        {
            Plate::InsertBatch batch(*batched.plate);
            for (auto [c, plib] : puts) {
                auto fruit = EFruit(pick(shape.fruits));
                bool asleep = pick(4) == 0;
                for (auto* board : {&batched, &plain}) {
                    if (plib) {
                        board->plibs.push_back(asleep ? Plib::Sleep(fruit) : Plib::Normal(fruit));
                        board->plate->InsertPlib(c.x, c.y, board->plibs.back());
                    } else {
                        board->lands.push_back(Land::Normal(fruit));
                        board->plate->InsertLand(c.x, c.y, board->lands.back());
                    }
                }
            }
            batch.Close();
        }
        ASSERT_EQ(Describe(batched.plibs), Describe(plain.plibs)) << "trial " << trial << " " << w << "x" << h;
        ASSERT_EQ(Describe(batched.lands), Describe(plain.lands)) << "trial " << trial << " " << w << "x" << h;
    }
}

}  // namespace

TEST(InsertBatch, MergesAsInsertingOneByOne) {
    LogCapture quiet;
    std::mt19937 rng(2718);
    Compare(rng, {2, 7, 20, 50, true, 0, 2}, 200);
    Compare(rng, {2, 7, 20, 50, false, 0, 2}, 200);
    Compare(rng, {2, 7, 10, 60, false, 5, 3}, 200);
    Compare(rng, {12, 10, 5, 80, true, 0, 2}, 20);
    Compare(rng, {12, 10, 30, 70, false, 0, 1}, 20);
    Compare(rng, {24, 8, 0, 100, true, 0, 1}, 2);
    Compare(rng, {24, 8, 100, 100, true, 0, 1}, 2);
    Compare(rng, {24, 8, 15, 100, true, 40, 2}, 2);
}

TEST(InsertBatch, LeavesAPlateWithPiecesAsItWas) {
    LogCapture quiet;
    auto plate = Plate::Blank(3, 1);
    auto a = Plib::Normal(EFruit::Fruit0);
    plate->InsertPlib(0, 0, a);
    Plate::InsertBatch batch(*plate);
    auto b = Plib::Normal(EFruit::Fruit0);
    plate->InsertPlib(1, 0, b);
    EXPECT_EQ(a->Graph(), b->Graph());  // merged at once: the plate was not empty
    batch.Close();
}
