#pragma once
// Bisection over a sorted list that also tells where a missing item would fall.

#include <functional>
#include <vector>

namespace TovikCores::Tools {

class ListEx {
public:
    // The index of an equal element; else the largest element below the item;
    // -1 below every element, Count above every element (and for an empty list 0).
    template <typename T, typename Compare = std::less<T>>
    static int BinaryFloorSearch(const std::vector<T>& list, const T& item, Compare less = {}) {
        auto [found, start, end] = Bisect(list, item, less);
        return found ? start : Outside(list, start, end, end);
    }
    // Like the floor search, but the smallest element above the item.
    template <typename T, typename Compare = std::less<T>>
    static int BinaryCeilSearch(const std::vector<T>& list, const T& item, Compare less = {}) {
        auto [found, start, end] = Bisect(list, item, less);
        return found ? start : Outside(list, start, end, start);
    }

private:
    struct Result {
        bool found;
        int start;
        int end;
    };
    template <typename T, typename Compare> static Result Bisect(const std::vector<T>& list, const T& item, Compare& less) {
        int start = 0;
        int end = int(list.size()) - 1;
        while (start <= end) {
            int mid = (start + end) / 2;
            if (less(list[std::size_t(mid)], item)) start = mid + 1;
            else if (less(item, list[std::size_t(mid)])) end = mid - 1;
            else return {true, mid, mid};
        }
        return {false, start, end};
    }
    template <typename T> static int Outside(const std::vector<T>& list, int start, int end, int inside) {
        if (start >= int(list.size())) return int(list.size());
        if (end < 0) return -1;
        return inside;
    }
};

}  // namespace TovikCores::Tools
