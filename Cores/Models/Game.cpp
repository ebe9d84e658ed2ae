/*
 * Runs a stack of plates of which the top one is active and loaded. Swipe hands the move to that
 * plate, gathers through PlateObserver what the plate reports meanwhile, and acts on it after the
 * plate has returned: it notifies, records, then leaves or enters plates. EnterPlate and ExitPlate
 * change the stack and go through Load and Unload, which pair binding with observation.
 */
#include "Cores/Models/Game.h"

#include "TovikCores/Tools/Errors.h"
#include "TovikCores/Tools/Log.h"

namespace Cores::Models {

using TovikCores::Tools::InvalidOperationError;
using TovikCores::Tools::Log;

// mSwipeOperate is set only while Swipe waits on the plate, so a fling reported at another time is
// ignored. A second report within one swipe replaces the first.
void Game::PlateObserver::OnFling(const std::shared_ptr<PlateFlingOperate>& operate) {
    if (mOwner.mSwipeOperate) mOwner.mSwipeOperate->FlingOperate = operate;
}
void Game::PlateObserver::OnTriggerExit(const std::shared_ptr<PlateExitOperate>& operate) {
    if (mOwner.mSwipeOperate) mOwner.mSwipeOperate->ExitOperate = operate;
}
void Game::PlateObserver::OnTriggerTeleport(const std::shared_ptr<PlateTeleportOperate>& operate) {
    if (mOwner.mSwipeOperate) mOwner.mSwipeOperate->TeleportOperate = operate;
}
void Game::PlateObserver::OnCompleted(const std::shared_ptr<PlateCompletedOperate>& operate) {
    if (mOwner.mSwipeOperate) mOwner.mSwipeOperate->CompletedOperate = operate;
}

Game::Game(Chapter2Plate chapter2Plate, BindCache plateBindCache)
    : mChapter2Plate(std::move(chapter2Plate)), mPlateBindCache(std::move(plateBindCache)) {}

Game::~Game() {
    // The loaded plate may outlive the game: leave it unbound and unobserved.
    if (!mPlateStack.empty()) {
        // Plates further down were already unloaded when another was entered above them.
        mPlateStack.back()->Unloaded();
        mPlateStack.back()->RemoveObserver(mPlateObserver.get());
    }
}

std::shared_ptr<IPlate> Game::ActivePlate() const { return mPlateStack.empty() ? nullptr : mPlateStack.back(); }

void Game::Load(const std::shared_ptr<IPlate>& plate) {
    plate->Loaded(this);
    if (!mPlateObserver) mPlateObserver = std::make_unique<PlateObserver>(*this);
    plate->AddObserver(mPlateObserver.get());
    mSubjectDelegate.NotifyObserver([&](GameUpdater& updater) { updater.OnLoadPlate(plate.get()); });
}

void Game::Unload(const std::shared_ptr<IPlate>& plate) {
    plate->Unloaded();
    plate->RemoveObserver(mPlateObserver.get());
    mSubjectDelegate.NotifyObserver([](GameUpdater& updater) { updater.OnUnloadPlate(); });
}

void Game::EnterPlate(std::shared_ptr<IPlate> plate) {
    // With A on the stack, entering B unloads A but keeps it below B; ExitPlate later loads A
    // again.
    if (!mPlateStack.empty()) Unload(mPlateStack.back());
    // Pushed before Load, so ActivePlate() already gives the new plate when OnLoadPlate goes out.
    mPlateStack.push_back(plate);
    Load(plate);
    mSubjectDelegate.NotifyObserver([&](GameUpdater& updater) { updater.OnEnterPlate(plate.get()); });
}

void Game::ExitPlate() {
    if (mPlateStack.empty()) throw InvalidOperationError("Stack empty.");
    // This copy keeps the plate alive through Unload once the stack has let go of it.
    auto top = mPlateStack.back();
    mPlateStack.pop_back();
    Unload(top);
    if (!mPlateStack.empty()) {
        auto outer = mPlateStack.back();
        if (mPlateBindCache) mPlateBindCache(outer);
        Load(outer);
    } else {
        mSubjectDelegate.NotifyObserver([](GameUpdater& updater) { updater.OnNoPlateToPeekWhenExitPlate(); });
    }
    mSubjectDelegate.NotifyObserver([](GameUpdater& updater) { updater.OnExitPlate(); });
}

bool Game::Swipe(Int2 direction) {
    auto plate = ActivePlate();
    if (!plate || plate->State() == IPlate::EState::Completed) return false;
    mSwipeOperate = std::make_shared<SwipeOperate>();
    bool changed = false;
    try {
        changed = plate->Swipe(direction);
    } catch (...) {
        // Cleared on failure too, so later plate notices do not land in an abandoned record.
        mSwipeOperate = nullptr;
        throw;
    }
    // Taken out of the member first, so notices raised by the steps below cannot alter the record
    // being acted on.
    auto record = std::move(mSwipeOperate);
    mSwipeOperate = nullptr;

    // Without a fling report there is no swipe notice and the plate records no new state.
    if (record->FlingOperate) {
        mSubjectDelegate.NotifyObserver([&](GameUpdater& updater) { updater.OnSwipe(record); });
        mSubjectDelegate.NotifyObserver([&](GameUpdater& updater) { updater.OnChange(this, this); });
        plate->Record();
    }
    if (record->ExitOperate) ExitPlate();
    if (record->ExitOperate && record->TeleportOperate) throw InvalidOperationError("互斥操作");
    if (record->TeleportOperate) {
        if (auto target = mChapter2Plate(record->TeleportOperate->Teleport->Chapter(), true)) {
            target->Record();
            EnterPlate(target);
        } else {
            Log::W("chapter is null.");
        }
        if (record->CompletedOperate) throw InvalidOperationError("互斥操作");
    } else if (record->CompletedOperate) {
        ExitPlate();
    }
    return changed;
}

void Game::Undo() {
    auto plate = ActivePlate();
    if (plate && plate->Undoable()) plate->Undo();
}

void Game::Redo() {
    auto plate = ActivePlate();
    if (plate && plate->Redoable()) plate->Redo();
}

void Game::Reset() {
    auto plate = ActivePlate();
    if (plate && plate->Resetable()) plate->Reset();
}

void Game::Pop() {
    // The last plate stays: with one plate on the stack this does nothing.
    if (mPlateStack.size() > 1) ExitPlate();
}

}  // namespace Cores::Models
