/*
 * Records every creation and callback of a pool as a line in log, then compares the lines to check
 * order as well as outcome. Make builds the pool, whose callbacks keep a pointer to the fixture,
 * so a pool must not be used after its test ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/ObjectPool.h"

namespace {

struct Item {
    int id;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    std::unique_ptr<Platform::ObjectPool<Item>> Make(std::size_t maxSize) {
        Platform::ObjectPool<Item>::Options options;
        options.onGet = [this](Item& item) { Note("get", item); };
        options.onRelease = [this](Item& item) { Note("release", item); };
        options.onDestroy = [this](Item& item) { Note("destroy", item); };
        options.defaultCapacity = 4;
        options.maxSize = maxSize;
        return std::make_unique<Platform::ObjectPool<Item>>(
            [this] {
                // Logged before the increment, so the line and the item carry the same number.
                Note("create", Item{mNext});
                return std::make_shared<Item>(Item{mNext++});
            },
            options);
    }
    void Note(const char* what, const Item& item) { log.push_back(std::string(what) + " " + std::to_string(item.id)); }

    std::vector<std::string> log;

private:
    int mNext = 1;
};

TEST_F(ObjectPoolTest, ReusesReleasedObjectsAndDestroysThoseBeyondItsSize) {
    auto pool = Make(1);
    auto a = pool->Get();
    auto b = pool->Get();
    pool->Release(a);
    pool->Release(b);  // one is kept already
    auto again = pool->Get();
    EXPECT_EQ(again, a);
    EXPECT_EQ(pool->CountInactive(), 0u);
    pool->Release(again);
    // The pool destroys what it still keeps, which adds the last line, "destroy 1".
    pool.reset();
    std::vector<std::string> expected = {"create 1", "get 1", "create 2", "get 2", "release 1", "release 2",
                                         "destroy 2", "get 1", "release 1", "destroy 1"};
    EXPECT_EQ(log, expected);
}

TEST_F(ObjectPoolTest, RefusesAnObjectItKeepsAlready) {
    auto pool = Make(16);
    auto a = pool->Get();
    pool->Release(a);
    EXPECT_THROW(pool->Release(a), std::logic_error);
    // The refused release changes nothing: the item is kept once, not twice.
    EXPECT_EQ(pool->CountInactive(), 1u);
    pool->Clear();
    EXPECT_EQ(pool->CountInactive(), 0u);
    EXPECT_EQ(log.back(), "destroy 1");
}

}  // namespace
