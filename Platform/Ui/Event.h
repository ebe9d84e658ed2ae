/*
 * Stores listeners with the ids that AddListener hands out and calls them through Invoke, which
 * logs a listener's exception and goes on to the next.
 */
#pragma once
// A list of listeners called in subscription order; each call is behind an exception boundary.

#include <functional>
#include <utility>
#include <vector>

#include "Platform/Base/Debug.h"

namespace Platform::Ui {

template <typename... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;
    int AddListener(Listener listener) {
        mListeners.emplace_back(mNextId, std::move(listener));
        // Ids are not reused, even after RemoveAllListeners, so removing a stale one does nothing.
        return mNextId++;
    }
    void RemoveListener(int id) {
        std::erase_if(mListeners, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { mListeners.clear(); }
    void Invoke(Args... args) const {
        // Listeners may subscribe or unsubscribe during the call: one removed meanwhile still runs
        // this time, one added waits for the next Invoke.
        auto listeners = mListeners;
        for (const auto& [id, listener] : listeners) {
            try {
                listener(args...);
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        }
    }

private:
    std::vector<std::pair<int, Listener>> mListeners;
    int mNextId = 1;
};

}  // namespace Platform::Ui
