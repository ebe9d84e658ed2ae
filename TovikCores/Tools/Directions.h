#pragma once
// The eight unit steps of the grid (y grows upwards), clockwise from up.

#include <array>

#include "Platform/Base/Math.h"

namespace TovikCores::Tools {

struct Directions {
    static constexpr Int2 up{0, 1};
    static constexpr Int2 ur{1, 1};
    static constexpr Int2 right{1, 0};
    static constexpr Int2 dr{1, -1};
    static constexpr Int2 down{0, -1};
    static constexpr Int2 dl{-1, -1};
    static constexpr Int2 left{-1, 0};
    static constexpr Int2 ul{-1, 1};

    static constexpr std::array<Int2, 4> Directions4{up, right, down, left};
    static constexpr std::array<Int2, 8> Directions8{up, ur, right, dr, down, dl, left, ul};
};

}  // namespace TovikCores::Tools
