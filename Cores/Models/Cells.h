#pragma once
// A layer's cells read in place.

#include <memory>
#include <span>

#include "Cores/Collections/IArea.h"

namespace Cores::Models {

// At gives what the layer's Get gives, without a call per cell. Valid while the layer keeps its
// size, as it does through a swipe and a merge.
template <typename T> class Cells {
public:
    explicit Cells(const Collections::IArea<T>& layer) : mItems(layer.Items()), mSize(layer.Size()) {}
    bool Inside(Int2 p) const { return p.x >= 0 && p.x < mSize.x && p.y >= 0 && p.y < mSize.y; }
    std::size_t Index(Int2 p) const { return std::size_t(p.y) * std::size_t(mSize.x) + std::size_t(p.x); }
    std::size_t Count() const { return mItems.size(); }
    T* At(Int2 p) const { return Inside(p) ? mItems[Index(p)].get() : nullptr; }

private:
    std::span<const std::shared_ptr<T>> mItems;
    Int2 mSize;
};

}  // namespace Cores::Models
