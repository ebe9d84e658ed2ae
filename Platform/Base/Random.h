#pragma once
// The engine's seedable random generator (one per process, main thread only).

#include <cstdint>

namespace Platform {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [0, 1).
    static float Value();
};

}  // namespace Platform
