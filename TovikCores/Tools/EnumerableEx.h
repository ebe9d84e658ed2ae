/*
 * Walks a grid's cells as a range and offers averaging, comparison, random choice and joining over
 * ranges, plus access to Array2D by Int2 cell. GridCells stores no cells: its iterator counts one
 * index and derives the cell from it. ForEach over a size feeds those cells to the ForEach over a
 * range, and the short forms of Average and Random pass a trivial lambda to the fuller ones.
 */
#pragma once
// Grid walking and sequence helpers.

#include <cstddef>
#include <iterator>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Platform/Base/Math.h"
#include "Platform/Base/Random.h"
#include "TovikCores/Tools/Array2D.h"
#include "TovikCores/Tools/Errors.h"

namespace TovikCores::Tools {

// The cells of a grid size in position order: y outer from 0, x inner from 0.
class GridCells {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Int2;
        using difference_type = std::ptrdiff_t;
        using pointer = const Int2*;
        using reference = Int2;

        iterator() = default;
        iterator(int width, int index) : mWidth(width), mIndex(index) {}
        // With width 3, index 4 is cell (1, 1). The width must not be 0 here; a loop over an empty
        // grid ends before it gets this far.
        Int2 operator*() const { return {mIndex % mWidth, mIndex / mWidth}; }
        iterator& operator++() { ++mIndex; return *this; }
        iterator operator++(int) { auto old = *this; ++mIndex; return old; }
        // Compares the index alone, so both iterators must come from grids of the same size.
        friend bool operator==(const iterator& a, const iterator& b) { return a.mIndex == b.mIndex; }

    private:
        int mWidth = 1;
        int mIndex = 0;
    };

    explicit GridCells(Int2 size) : mSize(size) {}
    iterator begin() const { return {mSize.x, 0}; }
    // An empty grid ends at index 0, where it begins. Without the check, size (-2, -3) would
    // multiply to 6 cells.
    iterator end() const { return {mSize.x, Empty() ? 0 : mSize.x * mSize.y}; }

private:
    bool Empty() const { return mSize.x <= 0 || mSize.y <= 0; }
    Int2 mSize;
};

class EnumerableEx {
public:
    static GridCells GetEnumerator(Int2 size) { return GridCells(size); }

    template <typename Range, typename Action> static void ForEach(const Range& source, Action&& action) {
        // Decided at compile time: an action that can take an int after the item also gets the
        // running index, even if it could be called without one.
        if constexpr (std::is_invocable_v<Action&, decltype(*std::begin(source)), int>) {
            int index = 0;
            for (auto&& item : source) action(item, index++);
        } else {
            for (auto&& item : source) action(item);
        }
    }
    template <typename Action> static void ForEach(Int2 size, Action&& action) {
        ForEach(GetEnumerator(size), std::forward<Action>(action));
    }

    template <typename Range> static Float2 Average(const Range& source) {
        return Average(source, [](const Float2& v) { return v; });
    }
    template <typename Range, typename Selector> static Float2 Average(const Range& source, Selector&& selector) {
        Float2 sum;
        int count = 0;
        for (auto&& item : source) {
            sum += selector(item);
            ++count;
        }
        // No elements means no mean, so this throws before the division by zero.
        if (count == 0) throw InvalidOperationError("NoElements");
        return sum / float(count);
    }

    template <typename Range> static bool Unanimous(const Range& source) {
        auto it = std::begin(source);
        auto end = std::end(source);
        // An empty range counts as unanimous, and so does a single element, since the loop below
        // then has nothing to compare.
        if (it == end) return true;
        // The const reference also keeps a temporary alive, which matters for iterators that
        // return by value, as the one of GridCells does.
        const auto& first = *it;
        for (++it; it != end; ++it)
            if (!(*it == first)) return false;
        return true;
    }

    template <typename Range> static auto Random(const Range& source) {
        return Random(source, [](const auto&) { return true; });
    }
    template <typename Range, typename Predicate> static auto Random(const Range& source, Predicate&& predicate) {
        using T = std::decay_t<decltype(*std::begin(source))>;
        // The matches are copied out first, so that the index is drawn among them alone.
        std::vector<T> items;
        for (auto&& item : source)
            if (predicate(item)) items.push_back(item);
        // No match gives a default T, which the caller cannot tell from a matching element of that
        // value.
        if (items.empty()) return T{};
        return items[std::size_t(Platform::Random::Range(0, int(items.size())))];
    }

    // The elements' texts joined with ", ".
    template <typename Range> static std::string FormatString(const Range& source) {
        std::ostringstream out;
        bool first = true;
        for (auto&& item : source) {
            if (!first) out << ", ";
            out << item;
            first = false;
        }
        return out.str();
    }

    // Returning by value makes the copy; elements that are pointers still share their targets with
    // the source.
    template <typename T> static std::unordered_set<T> ShadowClone(const std::unordered_set<T>& source) { return source; }
    template <typename K, typename V> static std::unordered_map<K, V> ShadowClone(const std::unordered_map<K, V>& source) {
        return source;
    }

    // The cell must lie within Size, as Array2D does not check it: with height 5, cell (0, 5)
    // would address (1, 0).
    template <typename T> static const T& Get(const Array2D<T>& array, Int2 cell) { return array(cell.x, cell.y); }
    template <typename T> static void Set(Array2D<T>& array, Int2 cell, T value) { array(cell.x, cell.y) = std::move(value); }
    template <typename T> static Int2 Size(const Array2D<T>& array) { return {array.Width(), array.Height()}; }
};

}  // namespace TovikCores::Tools
