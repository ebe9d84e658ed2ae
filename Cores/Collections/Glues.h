#pragma once
// The glued sides of a piece, and which of its eight neighbours match.

#include <string>

#include "Platform/Base/Math.h"

namespace Cores::Collections {

struct Glues {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;

    constexpr Glues() = default;
    constexpr Glues(bool up_, bool down_, bool left_, bool right_) : up(up_), down(down_), left(left_), right(right_) {}
    friend constexpr bool operator==(Glues, Glues) = default;

    // The flag of the side that direction points to; none for any other direction.
    bool* Side(Int2 direction);
    std::string ToString() const;
};

struct Near8 {
    bool up = false;
    bool ur = false;
    bool right = false;
    bool dr = false;
    bool down = false;
    bool dl = false;
    bool left = false;
    bool ul = false;

    constexpr Near8() = default;
    constexpr Near8(bool up_, bool ur_, bool right_, bool dr_, bool down_, bool dl_, bool left_, bool ul_)
        : up(up_), ur(ur_), right(right_), dr(dr_), down(down_), dl(dl_), left(left_), ul(ul_) {}
    friend constexpr bool operator==(Near8, Near8) = default;

    std::string ToString() const;
};

}  // namespace Cores::Collections
