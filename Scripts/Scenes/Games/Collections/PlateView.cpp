/*
 * Drives one plate through its life on screen and keeps the board's change reports in step with
 * its Plibs layer. While loaded, two observers feed the view: one turns plate changes into change
 * postures, the other records in mChangingChildViews when the Plibs layer starts and ends a
 * change. A posture reports the start, waits for that set to empty, then reports the end. Loading
 * passes the puzzle record to the props layer before that layer loads, and unloading clears it
 * again after the layer is gone.
 */
#include "Scripts/Scenes/Games/Collections/PlateView.h"

#include <string_view>

#include <fmt/format.h>

#include "Platform/Tasks/Awaitables.h"
#include "Platform/Tweens/Shortcuts.h"
#include "Scripts/Audios/AudioManager.h"
#include "Scripts/Scenes/Games/Collections/GapsView.h"
#include "Scripts/Scenes/Games/Collections/GroundsView.h"
#include "Scripts/Scenes/Games/Collections/LandsView.h"
#include "Scripts/Scenes/Games/Collections/PlibsView.h"
#include "Scripts/Scenes/Games/Collections/PropsView.h"
#include "Storages/Repositories/PuzzleRepository.h"
#include "TovikCores/Tools/Log.h"
#include "TovikCores/Tools/TweenEx.h"
#include "TovikTransitions/SceneChanger.h"

namespace Scenes::Games::Collections {

using Commons::Components::IDataView;
using Cores::Models::IPlate;
using Storages::Repositories::PuzzleRepository;
using Storages::Repositories::Models::Puzzle;
using TovikCores::Tools::Log;

namespace {

// The completed record's text: its type's name.
constexpr std::string_view CompletedOperateText = "Cores.Models.Plate.CompletedOperate";

}  // namespace

// Parts are checked with Require only as they are reached: a missing plibsView throws before any
// observer exists, a missing groundsView only after the resize has finished.
Platform::Task<void> PlateView::LoadData(std::shared_ptr<IPlate> plate) {
    co_await WareView::LoadData(plate);
    auto plibs = Require(plibsView, "plibsView");
    mPlateObserver = std::make_unique<PlateObserver>(this, plate);
    mAreaViewObserver = std::make_unique<AreaViewObserver>(this, plibs);

    std::optional<Puzzle> puzzle = PuzzleRepository::GetPuzzle(plate->Story(), plate->Chapter());
    // A missing record is created only when the parent scene is "Main"; otherwise puzzle stays
    // empty, and the observers and the props layer are given that empty value.
    if (!puzzle && TovikTransitions::SceneChanger::GetParentScene() == "Main")
        puzzle = PuzzleRepository::SetPuzzle(plate->Story(), plate->Chapter(), "");
    NotifyObserver([&puzzle](PlateViewUpdater& updater) { updater.OnPuzzleLoaded(puzzle); });

    Int2 size = plate->Size();
    float w = float(size.x), h = float(size.y);
    auto background = Require(sr, "sr");
    auto boardMask = Require(mask, "mask");
    auto camera = Require(cameraCtlr, "cameraCtlr")->AdapterWare(size);
    // The background is 0.2 units larger than the board in each direction, so a 5 by 4 board gets
    // 5.2 by 4.2, while the mask below scales to exactly 5 by 4.
    auto backgroundSize =
        TovikCores::Tools::TweenEx::TweenSize(*background, {w + 0.2f, h + 0.2f}, backgroundResizeDuration);
    auto maskScale = Platform::TweenScale(boardMask->gameObject(), {w, h, 1}, backgroundResizeDuration);
    // No layer starts loading until the camera fit and both tweens have finished.
    co_await Platform::WhenAll(std::move(camera), backgroundSize, maskScale);

    auto grounds = Require(groundsView, "groundsView");
    auto gaps = Require(gapsView, "gapsView");
    auto lands = Require(landsView, "landsView");
    auto props = Require(propsView, "propsView");
    co_await grounds->LoadData(plate->Grounds());
    co_await gaps->LoadData(plate->Gaps());
    co_await lands->LoadData(plate->Lands());
    // Must precede the props load, which reads the record while creating teleport views to title
    // the chapters they lead to.
    props->Puzzle(puzzle);
    co_await props->LoadData(plate->Props());
    co_await plibs->LoadData(plate->Plibs());
}

// The Plibs layer unloads while mAreaViewObserver is still registered, so an end it reports during
// its unload still reaches the set.
Platform::Task<void> PlateView::UnloadData() {
    auto plibs = Require(plibsView, "plibsView");
    auto props = Require(propsView, "propsView");
    co_await plibs->UnloadData();
    co_await props->UnloadData();
    props->Puzzle(std::nullopt);
    co_await Require(landsView, "landsView")->UnloadData();
    co_await Require(gapsView, "gapsView")->UnloadData();
    co_await Require(groundsView, "groundsView")->UnloadData();
    // Sent on every unload, even when the load reported no record.
    NotifyObserver([](PlateViewUpdater& updater) { updater.OnPuzzleUnloaded(); });
    mAreaViewObserver.reset();
    // The Plibs layer can no longer report the end of a change it began, so a change posture of
    // this view that waits for it must not wait on.
    mChangingChildViews.erase(plibs.get());
    mPlateObserver.reset();
    co_await WareView::UnloadData();
}

void PlateView::AddObserver(Cores::Observers::IObserver<PlateViewUpdater>* observer) {
    AddDataViewObserver(observer);
    mSubjectDelegate.AddObserver(observer);
}

void PlateView::RemoveObserver(Cores::Observers::IObserver<PlateViewUpdater>* observer) {
    RemoveDataViewObserver(observer);
    mSubjectDelegate.RemoveObserver(observer);
}

void PlateView::NotifyObserver(const std::function<void(PlateViewUpdater&)>& action) {
    mSubjectDelegate.NotifyObserver(action);
}

// The registration is a member, so it lasts as long as the observer, which UnloadData resets.
PlateView::PlateObserver::PlateObserver(PlateView* owner, const std::shared_ptr<IPlate>& plate)
    : mOwner(owner), mRegistration(Cores::Observers::Registration::Add<Cores::Models::PlateUpdater>(plate, this)) {}

// Only logs; the pause after completion comes from ChangePosture, which checks the plate's state
// itself.
void PlateView::PlateObserver::OnCompleted(const std::shared_ptr<Cores::Models::PlateCompletedOperate>&) {
    Log::N(fmt::format("operate:{0}", CompletedOperateText));
}

void PlateView::PlateObserver::OnChange(Cores::Recordables::IRecordable* start, Cores::Recordables::IRecordable* end) {
    mOwner->HandlePosture(std::make_shared<ChangePosture>(mOwner, start, end));
}

PlateView::AreaViewObserver::AreaViewObserver(PlateView* owner, const std::shared_ptr<IDataView>& areaView)
    : mOwner(owner),
      mRegistration(Cores::Observers::Registration::Add<Commons::Components::DataViewUpdater>(areaView, this)) {}

// A set rather than a counter: two starts from the same view followed by one end leave it settled,
// and an end without a start changes nothing.
void PlateView::AreaViewObserver::OnChangeStart(IDataView* dataView) { mOwner->mChangingChildViews.insert(dataView); }

void PlateView::AreaViewObserver::OnChangeEnd(IDataView* dataView) { mOwner->mChangingChildViews.erase(dataView); }

PlateView::ChangePosture::ChangePosture(PlateView* owner, Cores::Recordables::IRecordable*,
                                        Cores::Recordables::IRecordable*)
    : mOwner(owner) {}

// Every start reported here is matched by an end unless the view is destroyed during the wait. If
// the plate is merely unloaded, Data() is null, the completion pause is skipped and the end is
// still reported.
Platform::Task<void> PlateView::ChangePosture::Execute() {
    PlateView* view = mOwner;
    view->NotifyObserver([view](PlateViewUpdater& updater) { updater.OnChangeStart(view); });
    if (auto audio = Audios::AudioManager::Instance()) audio->PlayOnce(view->flingAc);
    // A view destroyed meanwhile (its scene unloaded) stops waiting.
    auto settled = [view] { return view->mChangingChildViews.empty() || !view->IsAlive(); };
    // With no child changing, the condition already holds and the posture goes straight on.
    co_await Platform::WaitUntil(settled);
    if (!view->IsAlive()) co_return;
    // the live plate's state, none when the view was unloaded meanwhile
    if (view->Data() && view->Data()->State() == IPlate::EState::Completed) {
        // The state is read after the wait, so a plate that reached Completed while the Plibs were
        // still moving also gets the pause before the end is reported.
        Log::N("PlateView Completed Start");
        co_await Platform::Delay(0.25);
        Log::N("PlateView Completed End");
    }
    view->NotifyObserver([view](PlateViewUpdater& updater) { updater.OnChangeEnd(view); });
}

}  // namespace Scenes::Games::Collections
