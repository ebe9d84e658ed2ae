/*
 * Files a view for each Plib and merges the changes of those views into one change of the whole
 * layer. Each view's start and end reports update mChangingChildViews, and a change posture
 * reports the layer's own start and end around the time the set needs to empty. PlateView listens
 * to these layer reports, so its posture waits on this one.
 */
#include "Scripts/Scenes/Games/Collections/PlibsView.h"

#include "Platform/Tasks/Awaitables.h"

namespace Scenes::Games::Collections {

using Commons::Components::DataViewUpdater;
using Commons::Components::IDataView;
using Cores::Models::IPlib;
using Placements::PlibView;

Platform::Task<void> PlibsView::InsertItemView(std::shared_ptr<IPlib> plib) {
    auto self = Self<PlibsView>();
    auto view = co_await PlibView::Generate(plib, self);
    if (!mPlibViewObserver) mPlibViewObserver = std::make_unique<PlibViewObserver>(this);
    // Keyed by the raw pointer; the shared pointer filed in mItemViews keeps the view alive while
    // the entry exists.
    mPlibViewRegistrations[view.get()] =
        Cores::Observers::Registration::Add<DataViewUpdater>(view, mPlibViewObserver.get());
    mItemViews[plib] = view;
}

Platform::Task<void> PlibsView::RemoveItemView(std::shared_ptr<IPlib> plib) {
    // Throws if no view is filed, before the set or the registrations are touched. The local
    // pointer keeps the view alive until Delete has finished.
    auto view = TakeItemView(plib);
    mChangingChildViews.erase(view.get());
    mPlibViewRegistrations.erase(view.get());
    co_await view->Delete();
}

void PlibsView::PlibsObserver::OnChange(Cores::Recordables::IRecordable*, Cores::Recordables::IRecordable*) {
    // The cast is valid because PlibsView::MakeContainerObserver passes its own this as the owner.
    auto* owner = static_cast<PlibsView*>(mOwner);
    owner->HandlePosture(std::make_shared<ChangePosture>(owner));
}

void PlibsView::PlibViewObserver::OnChangeStart(IDataView* dataView) { mOwner->mChangingChildViews.insert(dataView); }

void PlibsView::PlibViewObserver::OnChangeEnd(IDataView* dataView) { mOwner->mChangingChildViews.erase(dataView); }

Platform::Task<void> PlibsView::ChangePosture::Execute() {
    PlibsView* view = mOwner;
    view->NotifyObserver([view](DataViewUpdater& updater) { updater.OnChangeStart(view); });
    // A layer destroyed meanwhile (its scene unloaded) stops waiting.
    auto settled = [view] { return view->mChangingChildViews.empty() || !view->IsAlive(); };
    co_await Platform::WaitUntil(settled);
    if (!view->IsAlive()) co_return;
    view->NotifyObserver([view](DataViewUpdater& updater) { updater.OnChangeEnd(view); });
}

}  // namespace Scenes::Games::Collections
