#pragma once
// The Plibs layer view: a Plib view per Plib, and the one layer that follows the board's recorded
// changes. It keeps the set of its Plib views that are changing, and each recorded change of the
// Plibs container becomes a change posture that lasts until that set is empty.

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "Cores/Collections/IArea.h"
#include "Cores/Models/IPlib.h"
#include "Cores/Observers/Registration.h"
#include "Scripts/Scenes/Games/Collections/LayerView.h"
#include "Scripts/Scenes/Games/Placements/PlibView.h"
#include "Scripts/StateMachines/IPosture.h"

namespace Scenes::Games::Collections {

using PlibsRink = Cores::Collections::IRink<Cores::Models::IPlib>;

class PlibsView : public LayerView<RinkView<PlibsRink, Cores::Models::IPlib>, PlibsRink, Cores::Models::IPlib,
                                   PlibsRink::IUpdater, Placements::PlibView> {
public:
    // The container observer, which also turns every recorded change into a change posture.
    class PlibsObserver : public ContainerObserver {
    public:
        using ContainerObserver::ContainerObserver;
        void OnChange(Cores::Recordables::IRecordable* start, Cores::Recordables::IRecordable* end) override;
    };

    // Keeps the set of changing Plib views.
    class PlibViewObserver : public Cores::Observers::IObserver<Commons::Components::DataViewUpdater>,
                             public Commons::Components::DataViewUpdater {
    public:
        explicit PlibViewObserver(PlibsView* owner) : mOwner(owner) {}
        DataViewUpdater* Updater() override { return this; }
        void OnChangeStart(Commons::Components::IDataView* dataView) override;
        void OnChangeEnd(Commons::Components::IDataView* dataView) override;

    private:
        PlibsView* mOwner;  // back-edge
    };

    // Reports the layer's change around the changes of its Plib views.
    class ChangePosture : public StateMachines::Posture {
    public:
        explicit ChangePosture(PlibsView* owner) : mOwner(owner) {}
        Platform::Task<void> Execute() override;

    private:
        PlibsView* mOwner;  // the view runs its postures, so it outlives them
    };

    Platform::Task<void> InsertItemView(std::shared_ptr<Cores::Models::IPlib> plib) override;
    // The view leaves the set of changing views first: a view deleted in mid-change never
    // reports its end, and must not hold the layer's change open.
    Platform::Task<void> RemoveItemView(std::shared_ptr<Cores::Models::IPlib> plib) override;

protected:
    std::unique_ptr<ContainerObserver> MakeContainerObserver() override {
        return std::make_unique<PlibsObserver>(this);
    }

private:
    std::unordered_set<Commons::Components::IDataView*> mChangingChildViews;  // identity only
    std::unique_ptr<PlibViewObserver> mPlibViewObserver;  // made with the first view, kept for the layer's life
    // The observer's registration on each Plib view, by view.
    std::unordered_map<Placements::PlibView*, Cores::Observers::Registration> mPlibViewRegistrations;
};

}  // namespace Scenes::Games::Collections
