#pragma once
// Data views: components bound to one model object at a time. A view never changes its look
// straight from a model notice: its observers turn each notice into a posture, which the view
// runs one at a time through its own queue. Animated views report the start and the end of
// each change to their own observers.
//
// A bound view keeps its model object alive (nothing in the model refers to a view strongly, so
// this is no cycle); the model object only holds the view's observers as plain pointers, each
// kept with a Registration that ends with the unbind or the view.

#include <memory>
#include <utility>

#include "Cores/Observers/Subject.h"
#include "Platform/Engine/Component.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/StateMachines/IPosture.h"
#include "TovikCores/Tools/QueueHandler.h"

namespace Scenes::Commons::Components {

class IDataView;

// What a data view reports around each animated change; observers implement both.
class DataViewUpdater : public virtual Cores::Observers::IUpdaterBase {
public:
    virtual void OnChangeStart(IDataView* dataView) = 0;
    virtual void OnChangeEnd(IDataView* dataView) = 0;
};

class IDataView : public virtual Cores::Observers::ISubject<DataViewUpdater> {
public:
    using IUpdater = DataViewUpdater;
    // Queues the posture; on an idle view it runs at once, up to its first wait, before this returns.
    virtual void HandlePosture(std::shared_ptr<StateMachines::IPosture> posture) = 0;
};

template <typename TData> class IDataFlow {
public:
    virtual ~IDataFlow() = default;
    // The bound model object; none while unbound.
    virtual const std::shared_ptr<TData>& Data() const = 0;
    virtual Platform::Task<void> LoadData(std::shared_ptr<TData> data) = 0;
    virtual Platform::Task<void> UnloadData() = 0;
};

template <typename TData> class IDataViewOf : public virtual IDataView, public virtual IDataFlow<TData> {};

// The base of every data view. Overrides of LoadData await the base first, then bind their own
// parts; overrides of UnloadData unbind their own parts first and await the base last.
template <typename TData> class DataView : public Platform::Component, public virtual IDataViewOf<TData> {
public:
    using Observer = Cores::Observers::IObserver<DataViewUpdater>;

    const std::shared_ptr<TData>& Data() const final { return mData; }
    Platform::Task<void> LoadData(std::shared_ptr<TData> data) override {
        mData = std::move(data);
        co_return;
    }
    Platform::Task<void> UnloadData() override {
        mData.reset();
        co_return;
    }

    // Postures handed to a destroyed view are dropped; a waiting one of a view destroyed meanwhile
    // does not start.
    void HandlePosture(std::shared_ptr<StateMachines::IPosture> posture) final {
        if (IsAlive()) mPostureHandler.Handle(std::move(posture));
    }
    void AddObserver(Observer* observer) final { mSubjectDelegate.AddObserver(observer); }
    void RemoveObserver(Observer* observer) final { mSubjectDelegate.RemoveObserver(observer); }
    void NotifyObserver(const std::function<void(DataViewUpdater&)>& action) final {
        mSubjectDelegate.NotifyObserver(action);
    }

protected:
    // For views whose observers' interface extends DataViewUpdater: registers such an observer
    // with this subject too (it is told what its DataViewUpdater part handles).
    void AddDataViewObserver(Cores::Observers::IObserverBase* observer) { mSubjectDelegate.AddObserver(observer); }
    void RemoveDataViewObserver(Cores::Observers::IObserverBase* observer) { mSubjectDelegate.RemoveObserver(observer); }

private:
    // Keeps the view alive while its posture runs (a member coroutine of an engine object).
    Platform::Task<void> RunPosture(std::shared_ptr<StateMachines::IPosture> posture) {
        if (!IsAlive()) co_return;
        co_await posture->Execute();
    }

    std::shared_ptr<TData> mData;
    // Never drops or skips a posture. Its items die with the view, so they may point back at it.
    TovikCores::Tools::QueueHandler<std::shared_ptr<StateMachines::IPosture>> mPostureHandler{
        [this](std::shared_ptr<StateMachines::IPosture> posture) { return RunPosture(std::move(posture)); }};
    Cores::Observers::SubjectDelegate<DataViewUpdater> mSubjectDelegate;
};

}  // namespace Scenes::Commons::Components
