#pragma once
// The game scene's view of the active board. It binds one plate at a time: fits the camera,
// background and mask to it, loads the five layer views, finds or creates the board's puzzle
// record, and turns every recorded change of the plate into a change posture that plays the
// slide sound, waits for the Plibs layer to settle and, once the board is completed, holds on
// for 250 ms.

#include <functional>
#include <memory>
#include <optional>

#include "Cores/Models/IPlate.h"
#include "Cores/Observers/Registration.h"
#include "Platform/Audio/AudioClip.h"
#include "Scripts/Scenes/Commons/Components/DataView.h"
#include "Scripts/Scenes/Games/Collections/WareView.h"
#include "Scripts/StateMachines/IPosture.h"
#include "Storages/Repositories/Models/Puzzle.h"

namespace Scenes::Games::Collections {

// What the board view reports: its changes (start and end) and its puzzle record. Every
// observer implements all four.
class PlateViewUpdater : public Commons::Components::DataViewUpdater {
public:
    // The board's puzzle record; none when the game was not opened from the main menu and the
    // board has no record.
    virtual void OnPuzzleLoaded(const std::optional<Storages::Repositories::Models::Puzzle>& puzzle) = 0;
    virtual void OnPuzzleUnloaded() = 0;
};

class IPlateView : public virtual Commons::Components::IDataView,
                   public virtual Cores::Observers::ISubject<PlateViewUpdater> {
public:
    using IUpdater = PlateViewUpdater;
    CORES_SUBJECT_USING(Commons::Components::IDataView);
    CORES_SUBJECT_USING(Cores::Observers::ISubject<PlateViewUpdater>);
};

class PlateView : public WareView<Cores::Models::IPlate>, public virtual IPlateView {
public:
    class PlateObserver;
    class AreaViewObserver;
    class ChangePosture;

    std::shared_ptr<Platform::Audio::AudioClip> flingAc;  // the slide sound, set in the scene data

    // Binds and shows the plate: observers, puzzle record, camera, background and mask, then the
    // layers one after another (grounds, gaps, lands, props, Plibs).
    Platform::Task<void> LoadData(std::shared_ptr<Cores::Models::IPlate> plate) override;
    // Unloads the layers in the reverse order and unbinds; the camera, background and mask keep
    // their size until the next load.
    Platform::Task<void> UnloadData() override;

    using WareView::AddObserver;
    using WareView::NotifyObserver;
    using WareView::RemoveObserver;
    // Registers the observer with both subjects: the data view's and the board view's own.
    void AddObserver(Cores::Observers::IObserver<PlateViewUpdater>* observer) override;
    void RemoveObserver(Cores::Observers::IObserver<PlateViewUpdater>* observer) override;
    // Reaches the board view's own observers only, which hear every report (change start and
    // end included) once.
    void NotifyObserver(const std::function<void(PlateViewUpdater&)>& action) override;

private:
    std::unique_ptr<PlateObserver> mPlateObserver;         // none while unbound
    std::unique_ptr<AreaViewObserver> mAreaViewObserver;   // none while unbound
    Cores::Observers::SubjectDelegate<PlateViewUpdater> mSubjectDelegate;
};

// Observes the bound plate: every recorded change becomes a change posture.
class PlateView::PlateObserver : public Cores::Observers::IObserver<Cores::Models::PlateUpdater>,
                                 public virtual Cores::Models::PlateUpdater {
public:
    PlateObserver(PlateView* owner, const std::shared_ptr<Cores::Models::IPlate>& plate);
    PlateUpdater* Updater() override { return this; }
    void OnCompleted(const std::shared_ptr<Cores::Models::PlateCompletedOperate>& operate) override;
    void OnChange(Cores::Recordables::IRecordable* start, Cores::Recordables::IRecordable* end) override;

private:
    PlateView* mOwner;  // back-edge
    Cores::Observers::Registration mRegistration;
};

// Observes the Plibs layer view: keeps it in the set of changing child views while it changes.
class PlateView::AreaViewObserver : public Cores::Observers::IObserver<Commons::Components::DataViewUpdater>,
                                    public Commons::Components::DataViewUpdater {
public:
    AreaViewObserver(PlateView* owner, const std::shared_ptr<Commons::Components::IDataView>& areaView);
    DataViewUpdater* Updater() override { return this; }
    void OnChangeStart(Commons::Components::IDataView* dataView) override;
    void OnChangeEnd(Commons::Components::IDataView* dataView) override;

private:
    PlateView* mOwner;  // back-edge
    Cores::Observers::Registration mRegistration;
};

class PlateView::ChangePosture : public StateMachines::Posture {
public:
    // The change's snapshots are not kept: the posture reads the live plate.
    ChangePosture(PlateView* owner, Cores::Recordables::IRecordable* start, Cores::Recordables::IRecordable* end);
    Platform::Task<void> Execute() override;

private:
    PlateView* mOwner;  // the view runs its postures, so it outlives them
};

}  // namespace Scenes::Games::Collections
