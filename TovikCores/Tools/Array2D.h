#pragma once
// A rectangular array indexed [x, y], stored column by column (x outer).

#include <cstddef>
#include <vector>

#include "Platform/Base/Math.h"

namespace TovikCores::Tools {

template <typename T> class Array2D {
public:
    Array2D() = default;
    Array2D(int width, int height) : mWidth(width), mHeight(height), mCells(std::size_t(width) * std::size_t(height)) {}

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    T& operator()(int x, int y) { return mCells[std::size_t(x) * std::size_t(mHeight) + std::size_t(y)]; }
    const T& operator()(int x, int y) const { return mCells[std::size_t(x) * std::size_t(mHeight) + std::size_t(y)]; }
    // Cells in storage order: x outer, y inner.
    const std::vector<T>& Cells() const { return mCells; }

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<T> mCells;
};

}  // namespace TovikCores::Tools
