#pragma once
// The board the scene benchmarks slide: horizontal slip floor everywhere; in each row a glued group
// of perRow Plibs of one fruit at the left and a land of another fruit near the right, so that every
// swipe left or right moves every Plib across the board and nothing ever pairs.

#include <memory>

#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"

namespace Bench {

inline std::shared_ptr<Cores::Models::IPlate> SlidingPlate(int width, int height, int perRow) {
    using namespace Cores::Models;
    auto plate = Plate::Empty(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) plate->InsertGround(x, y, Floor::HSlip());
    for (int y = 0; y < height; ++y) {
        auto fruit = EFruit(y % 7);
        for (int x = 0; x < perRow; ++x) plate->InsertPlib(x, y, Plib::Normal(fruit));
        plate->InsertLand(width - 1 - y % 3, y, Land::Normal(EFruit((y + 3) % 7)));
    }
    return plate;
}

}  // namespace Bench
