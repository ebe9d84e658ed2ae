#pragma once
// Builds small plates by hand for tests, and describes them back as text.
//
// Rows are written top row first. Grounds: '.' normal floor, '-' horizontal slip, '|' vertical slip,
// '+' slip, '#' block. Plibs: 'A'..'G' awake of fruit 0..6, 'a'..'g' asleep; lands: '0'..'6' by fruit.
// Plibs glue as they are inserted, so add the knives that keep them apart first.
// Header-only, so only the test programs that link the model include it.

#include <string>
#include <vector>

#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"

namespace TestSupport {

inline constexpr Int2 Up{0, 1};
inline constexpr Int2 Right{1, 0};
inline constexpr Int2 Down{0, -1};
inline constexpr Int2 Left{-1, 0};

class PlateSketch {
public:
    // A blank plate of the grounds' size with those grounds.
    explicit PlateSketch(const std::vector<std::string>& grounds)
        : mHeight(int(grounds.size())), mWidth(int(grounds.at(0).size())),
          plate(Cores::Models::Plate::Blank(mWidth, mHeight)) {
        ForEachCell(grounds, [&](int x, int y, char c) {
            using Cores::Models::Floor;
            switch (c) {
                case '-': plate->InsertGround(x, y, Floor::HSlip()); break;
                case '|': plate->InsertGround(x, y, Floor::VSlip()); break;
                case '+': plate->InsertGround(x, y, Floor::Slip()); break;
                case '#': plate->InsertGround(x, y, Cores::Models::Block::Create()); break;
                default: break;
            }
        });
    }

    PlateSketch& Plibs(const std::vector<std::string>& rows) {
        ForEachCell(rows, [&](int x, int y, char c) {
            using Cores::Models::Plib;
            if (c >= 'A' && c <= 'G') plate->InsertPlib(x, y, Plib::Normal(Cores::Models::EFruit(c - 'A')));
            if (c >= 'a' && c <= 'g') plate->InsertPlib(x, y, Plib::Sleep(Cores::Models::EFruit(c - 'a')));
        });
        return *this;
    }
    PlateSketch& Lands(const std::vector<std::string>& rows) {
        ForEachCell(rows, [&](int x, int y, char c) {
            if (c >= '0' && c <= '6') plate->InsertLand(x, y, Cores::Models::Land::Normal(Cores::Models::EFruit(c - '0')));
        });
        return *this;
    }
    // A blade on the edge between two neighbouring tiles.
    PlateSketch& BladeBetween(Int2 a, Int2 b) {
        Int2 g = a + b + Int2{1, 1};
        plate->InsertGap(g.x, g.y, Cores::Models::Blade::Normal());
        return *this;
    }
    // A needle on the corner at the lower left of tile t.
    PlateSketch& NeedleBelowLeftOf(Int2 t) {
        plate->InsertGap(2 * t.x, 2 * t.y, Cores::Models::Needle::Normal());
        return *this;
    }
    PlateSketch& Exit(Int2 t) {
        plate->InsertProp(t.x, t.y, Cores::Models::Exit::Create());
        return *this;
    }
    PlateSketch& Teleport(Int2 t, std::string chapter) {
        plate->InsertProp(t.x, t.y, Cores::Models::Teleport::Create(std::move(chapter)));
        return *this;
    }
    // Records the first turn, as the game does before the first swipe.
    std::shared_ptr<Cores::Models::IPlate> Recorded() {
        plate->Record();
        return plate;
    }

    int mHeight;
    int mWidth;
    std::shared_ptr<Cores::Models::IPlate> plate;

private:
    template <typename F> void ForEachCell(const std::vector<std::string>& rows, F&& f) {
        for (int row = 0; row < int(rows.size()); ++row)
            for (int x = 0; x < int(rows[std::size_t(row)].size()); ++x) f(x, int(rows.size()) - 1 - row, rows[std::size_t(row)][std::size_t(x)]);
    }
};

// The Plibs layer top row first: a letter by fruit, upper case awake, lower case asleep,
// '0'.. for a paired Plib of that fruit, '.' for none.
inline std::vector<std::string> PlibRows(const Cores::Models::IPlate& plate) {
    Int2 size = plate.Size();
    std::vector<std::string> rows(std::size_t(size.y), std::string(std::size_t(size.x), '.'));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            auto& plib = plate.GetPlib(x, y);
            if (!plib) continue;
            int fruit = int(plib->Fruit());
            char c = plib->IsActive() ? char('A' + fruit) : plib->IsSleep() ? char('a' + fruit) : char('0' + fruit);
            rows[std::size_t(size.y - 1 - y)][std::size_t(x)] = c;
        }
    }
    return rows;
}

}  // namespace TestSupport
