/*
 * Converts a knife's gap position and a step direction into the tile pairs to check for a cut.
 */
#include "Cores/Models/Knives.h"

#include "TovikCores/Tools/Errors.h"

namespace Cores::Models {

namespace {
// Halving and parity toward minus infinity, so border knives name cells outside the board.
int Half(int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }
bool Odd(int v) { return (v & 1) != 0; }
}  // namespace

bool Blade::IsVertical() const {
    Int2 p = Pos();
    if (!Odd(p.x) && Odd(p.y)) return true;
    if (Odd(p.x) && !Odd(p.y)) return false;
    throw TovikCores::Tools::InvalidDataError("Invalid Pos.");
}

std::vector<SlitPair> Blade::GetSlitPairs(Int2 d) const {
    Int2 p = Pos();
    // A horizontal blade with a step along it: position (3, 2) and direction (1, 0) give the pairs
    // (1, 0)-(1, 1) and (2, 0)-(2, 1).
    if (Odd(p.x) && !Odd(p.y) && d.y == 0 && (d.x == 1 || d.x == -1)) {
        int c = Half(p.x - 1);
        int r0 = Half(p.y) - 1;
        int r1 = Half(p.y);
        return {{{c, r0}, {c, r1}}, {{c + d.x, r0}, {c + d.x, r1}}};
    }
    if (!Odd(p.x) && Odd(p.y) && d.x == 0 && (d.y == 1 || d.y == -1)) {
        int r = Half(p.y - 1);
        int c0 = Half(p.x) - 1;
        int c1 = Half(p.x);
        return {{{c0, r}, {c1, r}}, {{c0, r + d.y}, {c1, r + d.y}}};
    }
    // A step across the blade, or any other direction, sweeps no link over it.
    return {};
}

std::vector<SlitPair> Needle::GetSlitPairs(Int2 d) const {
    Int2 p = Pos();
    bool apex = !Odd(p.x) && !Odd(p.y);
    bool unit = (d.x == 0) != (d.y == 0) && d.x >= -1 && d.x <= 1 && d.y >= -1 && d.y <= 1;
    if (!apex || !unit) throw TovikCores::Tools::InvalidDataError("illegal Needle.Pos or direction.");
    // The position is even on both axes, so one step makes exactly one coordinate odd. Position
    // (2, 2) with direction (1, 0) reaches (3, 2) and gives the pair (1, 0)-(1, 1).
    Int2 e = p + d;
    if (Odd(e.x)) return {{{Half(e.x - 1), Half(p.y) - 1}, {Half(e.x - 1), Half(p.y)}}};
    return {{{Half(p.x) - 1, Half(e.y - 1)}, {Half(p.x), Half(e.y - 1)}}};
}

}  // namespace Cores::Models
