#pragma once
// Random boards for the randomised model tests: slip floors, blocks, knives, lands and awake and
// sleeping Plibs of three fruits. The pinned results of those tests depend on the exact order in
// which this draws from the generator, so change it only together with them.
// Header-only, so only the test programs that link the model include it.

#include <memory>
#include <random>
#include <vector>

#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"

namespace TestSupport {

struct RandomBoardShape {
    int minSide;     // each side is minSide + [0, sideSpan)
    int sideSpan;
    int knifeTries;  // up to this many knives, at random gap cells
    int landOdds;    // a land on one tile in landOdds
    int plibOdds;    // a Plib on one free tile in plibOdds
};

struct RandomBoard {
    std::shared_ptr<Cores::Models::IPlate> plate;
    std::vector<std::shared_ptr<Cores::Models::IPlib>> plibs;  // in insertion order
    std::vector<std::shared_ptr<Cores::Models::ILand>> lands;  // in insertion order
};

inline RandomBoard MakeRandomBoard(std::mt19937& rng, const RandomBoardShape& shape) {
    using namespace Cores::Models;
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    int w = shape.minSide + pick(shape.sideSpan), h = shape.minSide + pick(shape.sideSpan);
    RandomBoard board{Plate::Blank(w, h), {}, {}};
    auto& plate = board.plate;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int r = pick(10);
            if (r == 0) plate->InsertGround(x, y, Floor::HSlip());
            else if (r == 1) plate->InsertGround(x, y, Floor::VSlip());
            else if (r < 4) plate->InsertGround(x, y, Floor::Slip());
            else if (r == 4) plate->InsertGround(x, y, Block::Create());
        }
    }
    for (int i = pick(shape.knifeTries); i > 0; --i) {
        int gx = pick(2 * w + 1), gy = pick(2 * h + 1);
        if (gx % 2 == 1 && gy % 2 == 1) continue;
        if (gx % 2 == 0 && gy % 2 == 0) plate->InsertGap(gx, gy, Needle::Normal());
        else plate->InsertGap(gx, gy, Blade::Normal());
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (pick(shape.landOdds) == 0) {
                auto land = Land::Normal(EFruit(pick(2)));
                board.lands.push_back(land);
                plate->InsertLand(x, y, land);
            }
            if (dynamic_cast<IBlock*>(plate->GetGround(x, y).get()) || pick(shape.plibOdds) != 0) continue;
            auto fruit = EFruit(pick(3));
            auto plib = pick(3) == 0 ? Plib::Sleep(fruit) : Plib::Normal(fruit);
            board.plibs.push_back(plib);
            plate->InsertPlib(x, y, plib);
        }
    }
    return board;
}

}  // namespace TestSupport
