#pragma once
// Hands items one at a time to an async handler. An item that arrives while the queue is idle
// starts at once (its handler runs before Handle returns, up to its first wait); one that
// arrives while another is handled waits in a buffer: dropped at once when the buffer size is
// 0 or less, the oldest dropped when the buffer is full. A waiting item older than the buffer
// time on the physics clock is skipped when its turn comes (exactly buffer time old still runs).
// A handler that fails, at once or after a wait, is reported as an unhandled error and the
// queue goes on with the next item.

#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Base/Debug.h"
#include "Platform/Engine/Time.h"
#include "Platform/Tasks/Task.h"

namespace TovikCores::Tools {

template <typename TItem> class IQueueHandler {
public:
    virtual ~IQueueHandler() = default;
    virtual void Handle(TItem item) = 0;
};

template <typename TItem> class QueueHandler : public IQueueHandler<TItem> {
public:
    using Handler = std::function<Platform::Task<void>(TItem)>;

    explicit QueueHandler(Handler handler, int bufferSize = std::numeric_limits<int>::max(),
                          float bufferTime = std::numeric_limits<float>::max())
        : mState(std::make_shared<State>()) {
        mState->handler = std::move(handler);
        mState->bufferSize = bufferSize;
        mState->bufferTime = bufferTime;
    }
    // Items still waiting are dropped; the item being handled finishes on its own.
    ~QueueHandler() override {
        mState->items.clear();
        mState->clearListeners.clear();
    }
    QueueHandler(const QueueHandler&) = delete;
    QueueHandler& operator=(const QueueHandler&) = delete;

    void Handle(TItem item) override {
        if (mState->handling) return Buffer(*mState, std::move(item));
        mState->handling = true;
        Platform::Forget(Run(mState, std::move(item)));
    }

    bool Handling() const { return mState->handling; }

    // OnHandleClear: raised each time the queue goes idle after handling.
    int AddOnHandleClear(std::function<void()> listener) {
        mState->clearListeners.emplace_back(mState->nextListenerId, std::move(listener));
        return mState->nextListenerId++;
    }
    void RemoveOnHandleClear(int id) {
        std::erase_if(mState->clearListeners, [id](auto& entry) { return entry.first == id; });
    }

private:
    struct ItemWrapper {
        TItem item;
        float time;
    };

    // Shared with the running loop, which outlives the queue while an item is being handled.
    struct State {
        std::deque<ItemWrapper> items;
        Handler handler;
        int bufferSize = 0;
        float bufferTime = 0;
        bool handling = false;
        std::vector<std::pair<int, std::function<void()>>> clearListeners;
        int nextListenerId = 1;
    };

    static void Buffer(State& state, TItem item) {
        if (state.bufferSize <= 0) return;
        while (static_cast<long long>(state.items.size()) >= state.bufferSize) TakeNext(state);
        state.items.push_back({std::move(item), Platform::Time::fixedTime()});
    }

    // The first waiting item that has not expired; the expired ones before it are discarded.
    static std::optional<TItem> TakeNext(State& state) {
        float now = Platform::Time::fixedTime();
        while (!state.items.empty()) {
            ItemWrapper wrapper = std::move(state.items.front());
            state.items.pop_front();
            if (!(wrapper.time + state.bufferTime < now)) return std::move(wrapper.item);
        }
        return std::nullopt;
    }

    static Platform::Task<void> Run(std::shared_ptr<State> state, TItem item) {
        while (true) {
            try {
                auto task = state->handler(std::move(item));
                co_await task;
            } catch (...) {
                Platform::ReportUnobserved(std::current_exception());
            }
            auto next = TakeNext(*state);
            if (!next) break;
            item = std::move(*next);
        }
        state->handling = false;
        auto listeners = state->clearListeners;
        for (auto& [id, listener] : listeners) {
            try {
                listener();
            } catch (...) {
                Platform::Debug::LogException(std::current_exception());
            }
        }
    }

    std::shared_ptr<State> mState;
};

}  // namespace TovikCores::Tools
