#pragma once
// The observer pattern of the model and the views.
//
// Every updater interface derives (virtually) from IUpdaterBase; an observer hands out its
// updater through IObserver<T>::Updater. A subject keeps non-owning observer pointers: whoever
// registers an observer removes it before the observer dies.

#include <algorithm>
#include <functional>
#include <vector>

namespace Cores::Observers {

class IUpdaterBase {
public:
    virtual ~IUpdaterBase() = default;
};

class IObserverBase {
public:
    virtual ~IObserverBase() = default;
    virtual IUpdaterBase* AnyUpdater() = 0;
};

template <typename T> class IObserver : public IObserverBase {
public:
    virtual T* Updater() = 0;
    IUpdaterBase* AnyUpdater() final { return Updater(); }
};

template <typename T> class ISubject {
public:
    virtual ~ISubject() = default;
    virtual void AddObserver(IObserver<T>* observer) = 0;
    virtual void RemoveObserver(IObserver<T>* observer) = 0;
    virtual void NotifyObserver(const std::function<void(T&)>& action) = 0;
};

// One class level's list of observers, in registration order (duplicates allowed).
template <typename T> class SubjectDelegate {
public:
    void AddObserver(IObserverBase* observer) { mObservers.push_back(observer); }
    // Removes the first entry that is this observer.
    void RemoveObserver(IObserverBase* observer) {
        auto it = std::find(mObservers.begin(), mObservers.end(), observer);
        if (it != mObservers.end()) mObservers.erase(it);
    }
    bool Empty() const { return mObservers.empty(); }
    // Walks a copy taken first, so handlers may add or remove observers.
    template <typename Action> void NotifyObserver(Action&& action) const {
        if (mObservers.empty()) return;
        auto copy = mObservers;
        for (auto* observer : copy)
            if (auto* updater = dynamic_cast<T*>(observer->AnyUpdater())) action(*updater);
    }

private:
    std::vector<IObserverBase*> mObservers;
};

}  // namespace Cores::Observers

// Brings the observer operations of the given bases into scope (each base level keeps its own overload).
#define CORES_SUBJECT_USING(Base)        \
    using Base::AddObserver;             \
    using Base::RemoveObserver;          \
    using Base::NotifyObserver
