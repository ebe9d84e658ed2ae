/*
 * Plain value types with componentwise arithmetic, usable in constant expressions. Int2 also has a
 * text form, a hash and an fmt formatter, so it can key unordered containers and go straight into
 * format strings. Int2 converts to Float2 only explicitly, while Float2 becomes Float3 implicitly
 * with z at 0.
 */
#pragma once
// Value types shared by the engine and the game: integer cells, float vectors, colours.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include <fmt/format.h>

struct Int2 {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Int2() = default;
    constexpr Int2(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

    friend constexpr bool operator==(Int2, Int2) = default;
    friend constexpr Int2 operator+(Int2 a, Int2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Int2 operator-(Int2 a, Int2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Int2 operator-(Int2 a) { return {-a.x, -a.y}; }
    friend constexpr Int2 operator*(Int2 a, std::int32_t k) { return {a.x * k, a.y * k}; }
    // Truncates toward zero on each side: (-3, 5) / 2 is (-1, 2). k must not be 0.
    friend constexpr Int2 operator/(Int2 a, std::int32_t k) { return {a.x / k, a.y / k}; }
    constexpr Int2& operator+=(Int2 b) { x += b.x; y += b.y; return *this; }
    constexpr Int2& operator-=(Int2 b) { x -= b.x; y -= b.y; return *this; }

    // "(x, y)"
    std::string ToString() const { return fmt::format("({}, {})", x, y); }
    friend std::ostream& operator<<(std::ostream& os, Int2 v) { return os << v.ToString(); }
};

template <> struct std::hash<Int2> {
    std::size_t operator()(Int2 v) const noexcept {
        // Packs x into the high and y into the low 32 bits, so distinct cells give distinct keys.
        // The casts to uint32 come first because a negative y would otherwise sign-extend over x:
        // y = -1 must fill the low half only.
        return std::hash<std::uint64_t>{}((std::uint64_t(std::uint32_t(v.x)) << 32) | std::uint32_t(v.y));
    }
};

template <> struct fmt::formatter<Int2> : fmt::formatter<std::string> {
    // Formats the finished text as one string, so a width covers the whole of it: "{:>8}" puts two
    // spaces before "(1, 2)".
    auto format(Int2 v, format_context& ctx) const { return fmt::formatter<std::string>::format(v.ToString(), ctx); }
};

struct Float2 {
    float x = 0;
    float y = 0;

    constexpr Float2() = default;
    constexpr Float2(float x_, float y_) : x(x_), y(y_) {}
    // Explicit because float holds integers exactly only up to 2^24: 16777217 becomes 16777216.
    constexpr explicit Float2(Int2 v) : x(float(v.x)), y(float(v.y)) {}

    // Exact comparison without tolerance; a NaN side makes a vector unequal even to itself.
    friend constexpr bool operator==(Float2, Float2) = default;
    friend constexpr Float2 operator+(Float2 a, Float2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Float2 operator-(Float2 a, Float2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Float2 operator-(Float2 a) { return {-a.x, -a.y}; }
    friend constexpr Float2 operator*(Float2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Float2 operator/(Float2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Float2& operator+=(Float2 b) { x += b.x; y += b.y; return *this; }
    constexpr Float2& operator-=(Float2 b) { x -= b.x; y -= b.y; return *this; }
    // Spares the square root; compare it with a squared distance: (3, 4) gives 25, which is 5 * 5.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    friend std::ostream& operator<<(std::ostream& os, Float2 v) { return os << '(' << v.x << ", " << v.y << ')'; }
};

struct Float3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Float3() = default;
    constexpr Float3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Float3(Float2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

    constexpr Float2 xy() const { return {x, y}; }
    friend constexpr bool operator==(Float3, Float3) = default;
    friend constexpr Float3 operator+(Float3 a, Float3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Float3 operator-(Float3 a, Float3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Float3 operator*(Float3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend std::ostream& operator<<(std::ostream& os, Float3 v) {
        return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
    }
};

// Linear RGBA, each channel 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    // Opaque unless given, so Color{1, 0, 0} is solid red.
    float a = 1;
    friend constexpr bool operator==(Color, Color) = default;
};
