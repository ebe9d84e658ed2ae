/*
 * Checks a queue that runs submitted items one at a time through an asynchronous handler. An item
 * submitted to an idle queue starts at once, while one submitted to a busy queue waits in a buffer
 * with limits on size and age. The handlers note each id in started as they begin, so that list
 * shows both the order and what was dropped. Frames are stepped by hand, which makes waiting times
 * exact.
 */
#include "TovikCores/Tools/QueueHandler.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "Platform/Tasks/Awaitables.h"
#include "tests/Support/EngineFixture.h"

using Platform::Task;
using TovikCores::Tools::QueueHandler;

namespace {

// AtOnce: the handler throws before it returns a task; AfterWait: its task fails later.
enum class EFail { None, AtOnce, AfterWait };

struct Item {
    int id;
    int frames;  // how long its handler waits
    EFail fail = EFail::None;
};

// The id is noted before the first wait, and an item of 0 frames never suspends. The item is taken
// by value because the coroutine needs its own copy after a wait; started is only referenced and
// must outlive the task.
Task<void> Work(Item item, std::vector<int>& started) {
    started.push_back(item.id);
    for (int i = 0; i < item.frames; ++i) co_await Platform::NextFrame();
    if (item.fail == EFail::AfterWait) throw std::runtime_error("failed later");
}

using QueueHandlerTest = TestSupport::EngineFixture;

}  // namespace

TEST_F(QueueHandlerTest, IdleSubmitStartsBeforeHandleReturns) {
    std::vector<int> started;
    int clears = 0;
    QueueHandler<Item> queue([&](Item item) { return Work(item, started); });
    queue.AddOnHandleClear([&] { ++clears; });
    queue.Handle({1, 2});
    EXPECT_EQ(started, (std::vector<int>{1}));
    EXPECT_TRUE(queue.Handling());
    queue.Handle({2, 0});
    EXPECT_EQ(started, (std::vector<int>{1}));
    // These two frames are spent on item 1 alone. Item 2 waits for none, so it begins and ends as
    // soon as item 1 is done.
    Frames(2);
    EXPECT_EQ(started, (std::vector<int>{1, 2})) << "the next item starts in the same continuation";
    EXPECT_FALSE(queue.Handling());
    // The clear callback does not run between the items, because item 2 was still waiting when
    // item 1 ended.
    EXPECT_EQ(clears, 1);
}

// Every frame is one physics step of 0.02 s; submissions happen before the frame they name.
TEST_F(QueueHandlerTest, BufferAndTimeRules) {
    struct Submit {
        int frame;
        Item item;
    };
    struct Case {
        const char* name;
        int bufferSize;
        float bufferTime;
        std::vector<Submit> submits;
        std::vector<int> expected;
        int clears;
        int failures;
    };
    const float unlimited = std::numeric_limits<float>::max();
    // At 0.02 s a frame, 25 frames are 0.5 s, which equals the buffer time, so item 2 still runs.
    // After 26 frames it is 0.52 s old and skipped, while item 3, submitted at frame 10, is only
    // 0.32 s old and runs. In the expired case item 2 has waited 9 frames, 0.18 s against 0.1 s.
    // With a buffer of 2, item 4 pushes out item 2. With buffer 0, item 3 finds the queue idle at
    // frame 4, hence a second clear.
    const Case cases[] = {
        {"buffer 0 drops while busy", 0, 0.1f, {{0, {1, 3}}, {1, {2, 1}}, {4, {3, 1}}}, {1, 3}, 2, 0},
        {"a negative buffer drops too", -1, unlimited, {{0, {1, 3}}, {1, {2, 1}}}, {1}, 1, 0},
        {"a full buffer drops the oldest", 2, unlimited, {{0, {1, 3}}, {0, {2, 1}}, {0, {3, 1}}, {0, {4, 1}}}, {1, 3, 4}, 1, 0},
        {"exactly buffer time old still runs", 10, 0.5f, {{0, {1, 25}}, {0, {2, 1}}}, {1, 2}, 1, 0},
        {"older is skipped, the next live runs", 10, 0.5f, {{0, {1, 26}}, {0, {2, 1}}, {10, {3, 1}}}, {1, 3}, 1, 0},
        {"only expired ones left: idle", 10, 0.1f, {{0, {1, 10}}, {1, {2, 1}}}, {1}, 1, 0},
        {"failures do not stall",
         10,
         unlimited,
         {{0, {1, 2, EFail::AfterWait}}, {0, {2, 1, EFail::AtOnce}}, {0, {3, 1}}},
         {1, 2, 3},
         1,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> started;
        int clears = 0;
        QueueHandler<Item> queue(
            [&](Item item) {
                if (item.fail != EFail::AtOnce) return Work(item, started);
                // Work is not called on this path, so the id is noted here to show that the
                // handler was reached.
                started.push_back(item.id);
                throw std::runtime_error("failed at once");
            },
            c.bufferSize, c.bufferTime);
        queue.AddOnHandleClear([&] { ++clears; });
        // The log is shared by the cases, so it is emptied to count only this case's exceptions.
        backend.log.Clear();
        // The longest case needs 27 frames, 26 and then 1, so 40 frames let each queue run empty
        // before the checks.
        for (int frame = 0; frame < 40; ++frame) {
            for (const auto& submit : c.submits)
                if (submit.frame == frame) queue.Handle(submit.item);
            Frames();
        }
        EXPECT_EQ(started, c.expected);
        EXPECT_EQ(clears, c.clears);
        EXPECT_FALSE(queue.Handling());
        int failures = 0;
        for (const auto& line : backend.log.Lines()) failures += line.type == Platform::LogType::Exception;
        EXPECT_EQ(failures, c.failures);
    }
}

TEST_F(QueueHandlerTest, HandlerMaySubmitToItsOwnQueue) {
    std::vector<int> started;
    // The handler reaches its queue through this pointer, which must be set before the first
    // Handle call.
    QueueHandler<int>* self = nullptr;
    QueueHandler<int> queue([&](int id) -> Task<void> {
        started.push_back(id);
        if (id < 3) self->Handle(id + 1);
        return Work({id, 1}, started);
    });
    self = &queue;
    queue.Handle(1);
    Frames(5);
    // Each id appears twice, once from the handler and once from Work. The pairs stay together
    // because an id submitted from inside the handler waits for the current task; a nested start
    // would give 1, 2, 3, 3, 2, 1.
    EXPECT_EQ(started, (std::vector<int>{1, 1, 2, 2, 3, 3}));
}
