/*
 * A plain value of four signed amounts, compared member by member.
 */
#pragma once
// Resize margins: cells added on each side (negative values cut).

#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace Cores::Models {

struct Vector4Int {
    std::int32_t left = 0;
    std::int32_t down = 0;
    std::int32_t right = 0;
    std::int32_t up = 0;

    constexpr Vector4Int() = default;
    // The order is left, down, right, up: (1, 0, -2, 0) adds one column on the left and cuts two
    // on the right.
    constexpr Vector4Int(std::int32_t left_, std::int32_t down_, std::int32_t right_, std::int32_t up_)
        : left(left_), down(down_), right(right_), up(up_) {}
    friend constexpr bool operator==(Vector4Int, Vector4Int) = default;

    std::string ToString() const { return fmt::format("Vector4Int({}, {}, {}, {})", left, down, right, up); }
};

}  // namespace Cores::Models
