#pragma once
// One observer registered on one subject, removed again when the registration ends (Reset, a
// new registration moved in, or its destruction), unless the subject is gone by then. An owner
// keeps the registration beside the observer, declared after it, so the observer is never left
// registered past its owner's unbind or life.

#include <memory>
#include <utility>

#include "Cores/Observers/Subject.h"

namespace Cores::Observers {

class Registration {
public:
    Registration() = default;
    // Adds observer to subject's list of TUpdater observers.
    template <typename TUpdater, typename TSubject>
    static Registration Add(const std::shared_ptr<TSubject>& subject, IObserver<TUpdater>* observer) {
        std::shared_ptr<ISubject<TUpdater>> typed = subject;
        typed->AddObserver(observer);
        Registration registration;
        registration.mEntry = std::make_unique<Entry<TUpdater>>(typed, observer);
        return registration;
    }

    Registration(Registration&&) noexcept = default;
    Registration& operator=(Registration&& other) noexcept {
        if (this != &other) {
            Reset();
            mEntry = std::move(other.mEntry);
        }
        return *this;
    }
    ~Registration() { Reset(); }

    // Removes the observer (once) when the subject still lives.
    void Reset() {
        if (mEntry) mEntry->Remove();
        mEntry.reset();
    }
    explicit operator bool() const { return mEntry != nullptr; }

private:
    struct EntryBase {
        virtual ~EntryBase() = default;
        virtual void Remove() = 0;
    };
    template <typename TUpdater> struct Entry final : EntryBase {
        Entry(const std::shared_ptr<ISubject<TUpdater>>& live, IObserver<TUpdater>* registered)
            : subject(live), observer(registered) {}
        void Remove() override {
            if (auto live = subject.lock()) live->RemoveObserver(observer);
        }
        std::weak_ptr<ISubject<TUpdater>> subject;
        IObserver<TUpdater>* observer;
    };

    std::unique_ptr<EntryBase> mEntry;
};

}  // namespace Cores::Observers
