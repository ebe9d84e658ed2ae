#pragma once
// Float, vector and colour helpers.

#include <span>

#include "Platform/Base/Math.h"

namespace TovikCores::Tools {

class FloatEx {
public:
    static constexpr int TempOffset = 1000;
    // Rounds halves up for every value above -1000.5 (2.5 gives 3, -2.5 gives -2).
    static int ClampInt(float value) {
        float shifted = value + 0.5f;
        shifted += float(TempOffset);
        return int(shifted) - TempOffset;
    }
};

class Vector2Ex {
public:
    static constexpr Float2 half{0.5f, 0.5f};
    static constexpr bool In(Int2 cell, Int2 size) { return cell.x >= 0 && cell.x < size.x && cell.y >= 0 && cell.y < size.y; }
    // The longest vector; the first of equally long ones; (0, 0) for none.
    static Float2 Max(std::span<const Float2> vectors) {
        Float2 best;
        for (auto v : vectors)
            if (v.SqrMagnitude() > best.SqrMagnitude()) best = v;
        return best;
    }
};

class Vector3Ex {
public:
    static constexpr Float3 half{0.5f, 0.5f, 0.5f};
};

class ColorEx {
public:
    static constexpr Color Transparent{1, 1, 1, 0};
};

}  // namespace TovikCores::Tools
