#pragma once
// A pool of reusable objects, so that something made and dropped often is made once. Get takes
// a kept object (or makes a new one) and calls onGet; Release calls onRelease and keeps the
// object, or calls onDestroy when maxSize objects are kept already. Clear and the pool's end
// call onDestroy on every kept object; objects taken out are the taker's.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Platform {

template <typename T> class ObjectPool {
public:
    using Action = std::function<void(T&)>;
    struct Options {
        Action onGet;
        Action onRelease;
        Action onDestroy;
        // Release of an object the pool keeps already throws std::logic_error.
        bool collectionCheck = true;
        std::size_t defaultCapacity = 10;
        std::size_t maxSize = 10000;
    };

    ObjectPool(std::function<std::shared_ptr<T>()> create, Options options)
        : mCreate(std::move(create)), mOptions(std::move(options)) {
        mKept.reserve(mOptions.defaultCapacity);
    }
    ~ObjectPool() { Clear(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    std::shared_ptr<T> Get() {
        std::shared_ptr<T> object;
        if (mKept.empty()) {
            object = mCreate();
        } else {
            object = std::move(mKept.back());
            mKept.pop_back();
        }
        if (mOptions.onGet) mOptions.onGet(*object);
        return object;
    }

    void Release(const std::shared_ptr<T>& object) {
        if (mOptions.collectionCheck && std::find(mKept.begin(), mKept.end(), object) != mKept.end()) {
            throw std::logic_error("The object was released to the pool already.");
        }
        if (mOptions.onRelease) mOptions.onRelease(*object);
        if (mKept.size() < mOptions.maxSize) mKept.push_back(object);
        else if (mOptions.onDestroy) mOptions.onDestroy(*object);
    }

    void Clear() {
        auto kept = std::move(mKept);
        mKept.clear();
        if (mOptions.onDestroy)
            for (auto& object : kept) mOptions.onDestroy(*object);
    }

    std::size_t CountInactive() const { return mKept.size(); }

private:
    std::function<std::shared_ptr<T>()> mCreate;
    Options mOptions;
    std::vector<std::shared_ptr<T>> mKept;
};

}  // namespace Platform
