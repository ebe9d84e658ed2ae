/*
 * Pins the small collection, number, vector and conversion helpers at their edges: empty input,
 * halves, ties, missing values and failed casts. The tests share no objects; the one outside state
 * they touch is the random generator, seeded just before the draws. Where the error text matters,
 * a test calls the helper in a try block and compares the message it catches.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Platform/Base/Random.h"
#include "TovikCores/Tools/Directions.h"
#include "TovikCores/Tools/EnumerableEx.h"
#include "TovikCores/Tools/ListEx.h"
#include "TovikCores/Tools/MathEx.h"
#include "TovikCores/Tools/ObjectEx.h"

using namespace TovikCores::Tools;

TEST(EnumerableEx, GridCellsRunRowByRowAndCanBeWalkedAgain) {
    std::vector<Int2> cells;
    auto grid = EnumerableEx::GetEnumerator({2, 3});
    for (auto c : grid) cells.push_back(c);
    EXPECT_EQ(cells, (std::vector<Int2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}));
    // A second walk over the same grid object must start from the first cell again.
    std::vector<Int2> again(grid.begin(), grid.end());
    EXPECT_EQ(again, cells);
    // A zero or negative side gives an empty walk. Begin and end come from two separate grids
    // here, so their iterators must compare equal across objects.
    for (Int2 size : {Int2{0, 3}, Int2{3, 0}, Int2{-1, 2}})
        EXPECT_EQ(std::distance(EnumerableEx::GetEnumerator(size).begin(), EnumerableEx::GetEnumerator(size).end()), 0);
}

TEST(EnumerableEx, ForEachPassesIndexWhenAsked) {
    std::vector<std::pair<Int2, int>> seen;
    EnumerableEx::ForEach(Int2{2, 1}, [&](Int2 c, int i) { seen.push_back({c, i}); });
    EXPECT_EQ(seen, (std::vector<std::pair<Int2, int>>{{{0, 0}, 0}, {{1, 0}, 1}}));
}

TEST(EnumerableEx, AverageUnanimousFormatAndRandom) {
    std::vector<Float2> points{{0, 0}, {2, 4}};
    EXPECT_EQ(EnumerableEx::Average(points), (Float2{1, 2}));
    EXPECT_EQ(EnumerableEx::Average(std::vector<int>{1, 3}, [](int v) { return Float2{float(v), 0}; }), (Float2{2, 0}));
    try {
        EnumerableEx::Average(std::vector<Float2>{});
        // Reached only when nothing was thrown; it fails the test and returns from it.
        FAIL();
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "NoElements");
    }
    EXPECT_TRUE(EnumerableEx::Unanimous(std::vector<int>{}));
    EXPECT_TRUE(EnumerableEx::Unanimous(std::vector<int>{7}));
    EXPECT_TRUE(EnumerableEx::Unanimous(std::vector<int>{7, 7}));
    EXPECT_FALSE(EnumerableEx::Unanimous(std::vector<int>{7, 8}));
    EXPECT_EQ(EnumerableEx::FormatString(std::vector<int>{1, 2, 3}), "1, 2, 3");

    Platform::Random::InitState(5);
    // With nothing to pick from, the result is int's default value, not an error.
    EXPECT_EQ(EnumerableEx::Random(std::vector<int>{}), 0);
    // The draws check that the filter is kept, not which of the two even numbers comes up.
    for (int i = 0; i < 20; ++i) {
        int v = EnumerableEx::Random(std::vector<int>{1, 2, 3, 4}, [](int x) { return x % 2 == 0; });
        EXPECT_TRUE(v == 2 || v == 4);
    }
}

TEST(ListEx, FloorAndCeilSearch) {
    std::vector<int> list{10, 20, 30};
    struct Case {
        int item, floor, ceil;
    };
    // Floor is the index of the last element not above the item, ceil that of the first not below
    // it: 25 lies between 20 and 30, giving 1 and 2. Outside the list both agree: -1 before the
    // first element, the size 3 past the last.
    for (auto c : {Case{20, 1, 1}, Case{25, 1, 2}, Case{5, -1, -1}, Case{35, 3, 3}, Case{10, 0, 0}, Case{30, 2, 2},
                   Case{15, 0, 1}}) {
        EXPECT_EQ(ListEx::BinaryFloorSearch(list, c.item), c.floor) << c.item;
        EXPECT_EQ(ListEx::BinaryCeilSearch(list, c.item), c.ceil) << c.item;
    }
    // An empty list gives 0, its size, as for an item past the end.
    EXPECT_EQ(ListEx::BinaryFloorSearch(std::vector<int>{}, 1), 0);
    EXPECT_EQ(ListEx::BinaryCeilSearch(std::vector<int>{}, 1), 0);
    // In descending order with a matching comparer, 25 falls after 30 at index 0.
    EXPECT_EQ(ListEx::BinaryFloorSearch(std::vector<int>{30, 20, 10}, 25, std::greater<int>()), 0);
}

TEST(FloatEx, ClampIntRoundsHalvesUp) {
    struct Case {
        float value;
        int expected;
    };
    // Halves go towards positive infinity, so 2.5 gives 3 but -2.5 gives -2, where std::lround
    // would give -3.
    for (auto c : {Case{0.49f, 0}, Case{0.5f, 1}, Case{-0.5f, 0}, Case{-0.51f, -1}, Case{2.5f, 3}, Case{-2.5f, -2},
                   Case{7.0f, 7}, Case{-7.0f, -7}})
        EXPECT_EQ(FloatEx::ClampInt(c.value), c.expected) << c.value;
}

TEST(Vector2Ex, InAndMax) {
    EXPECT_TRUE(Vector2Ex::In({0, 0}, {2, 2}));
    // The upper bound is exclusive, while zero is still inside.
    EXPECT_FALSE(Vector2Ex::In({2, 0}, {2, 2}));
    EXPECT_FALSE(Vector2Ex::In({0, -1}, {2, 2}));
    std::vector<Float2> vs{{1, 0}, {0, 2}, {2, 0}};
    // The last two vectors both have length 2, and the earlier one is expected.
    EXPECT_EQ(Vector2Ex::Max(vs), (Float2{0, 2}));
    EXPECT_EQ(Vector2Ex::Max({}), (Float2{0, 0}));
}

TEST(Directions, OrdersRunClockwiseFromUp) {
    EXPECT_EQ(Directions::Directions4, (std::array<Int2, 4>{Int2{0, 1}, Int2{1, 0}, Int2{0, -1}, Int2{-1, 0}}));
    // Up is positive y, so index 1 is the diagonal after up and index 7 the last one before coming
    // round to up again.
    EXPECT_EQ(Directions::Directions8[1], (Int2{1, 1}));
    EXPECT_EQ(Directions::Directions8[7], (Int2{-1, 1}));
}

TEST(ObjectEx, ConversionsAndParsing) {
    struct Base {
        virtual ~Base() = default;
    };
    struct Derived : Base {};
    std::shared_ptr<Base> d = std::make_shared<Derived>();
    std::shared_ptr<Base> b = std::make_shared<Base>();
    EXPECT_TRUE(ObjectEx::OfType<Derived>(d));
    EXPECT_FALSE(ObjectEx::OfType<Derived>(b));
    try {
        ObjectEx::ToType<Derived>(b, "not derived");
        FAIL();
    } catch (const InvalidCastError& e) {
        EXPECT_STREQ(e.what(), "not derived");
    }
    // A null pointer throws too, although a plain dynamic cast would pass null through.
    EXPECT_THROW(ObjectEx::ToType<Derived>(std::shared_ptr<Base>()), InvalidCastError);
    EXPECT_EQ(ObjectEx::Let(3, [](int v) { return v * 2; }), 6);

    EXPECT_EQ(StringEx::ToIntOrDefault("12"), 12);
    EXPECT_EQ(StringEx::ToIntOrDefault("-3"), -3);
    // Only a missing value falls back to 0; text that is present but not wholly a number, such as
    // 1x, throws.
    EXPECT_EQ(StringEx::ToIntOrDefault(std::nullopt), 0);
    EXPECT_THROW(StringEx::ToIntOrDefault("x"), FormatError);
    EXPECT_THROW(StringEx::ToIntOrDefault("1x"), FormatError);
    EXPECT_THROW(StringEx::ToIntOrDefault(""), FormatError);
    EXPECT_EQ(NullableEx::GetValueOrThrow(4), 4);
    try {
        NullableEx::TryGet(std::nullopt);
        FAIL();
    } catch (const NullReferenceError& e) {
        EXPECT_STREQ(e.what(), "i");
    }
    EXPECT_TRUE(Predicates::Default(0));
    EXPECT_TRUE(Predicates::NotNull(d));
}
