// The game controller's observers of the game and of the board view, and the postures the
// game's notices queue.

#include <string>
#include <vector>

#include "Platform/Tasks/Awaitables.h"
#include "Scripts/App.h"
#include "Scripts/Scenes/Games/GameCtlrParts.h"
#include "Storages/Repositories/Utils/PlateEx.h"
#include "TovikCores/Tools/Errors.h"
#include "TovikCores/Tools/Log.h"
#include "TovikTransitions/SceneChanger.h"

namespace Scenes::Games {

using TovikCores::Tools::Log;

namespace {

// The game's notices name a plate as it is; the game holds it as its active plate.
std::shared_ptr<Cores::Models::IPlate> ActivePlate(const Cores::Models::Game& game, Cores::Models::IPlate* plate) {
    auto active = game.ActivePlate();
    if (active.get() != plate) throw TovikCores::Tools::InvalidOperationError("The plate is not the active one.");
    return active;
}

}  // namespace

GameCtlr::GameObserver::GameObserver(GameCtlr* owner) : mOwner(owner) {
    mRegistration = Cores::Observers::Registration::Add<GameUpdater>(owner->Data, this);
}

// The stored route names the chapters from the root to the active board, only for the main
// game: a play opened from the editor leaves the main game's route alone.
void GameCtlr::GameObserver::OnEnterPlate(Cores::Models::IPlate* plate) {
    if (!mOwner->OpenedFromMain()) return;
    std::string chapter;
    if (!mOwner->mChapter2PlateDict.TryGetKey(ActivePlate(*mOwner->Data, plate), chapter))
        throw TovikCores::Tools::InvalidDataError("plate2ChapterDict.TryGetKey(plate) not exists.");
    auto archive = App::Instance()->GameArchive();
    archive.chapterRoute.push_back(chapter);
    App::Instance()->SetGameArchive(archive);
}

// An emptied route is not stored: after the root board is left the stored route still names it.
void GameCtlr::GameObserver::OnExitPlate() {
    if (!mOwner->OpenedFromMain()) return;
    auto archive = App::Instance()->GameArchive();
    if (archive.chapterRoute.empty()) return;
    mOwner->mChapter2PlateDict.RemoveByKey(archive.chapterRoute.back());
    archive.chapterRoute.pop_back();
    if (!archive.chapterRoute.empty()) App::Instance()->SetGameArchive(archive);
}

void GameCtlr::GameObserver::OnLoadPlate(Cores::Models::IPlate* plate) {
    mOwner->HandlePosture(std::make_shared<LoadPlatePosture>(mOwner, ActivePlate(*mOwner->Data, plate)));
}

void GameCtlr::GameObserver::OnUnloadPlate() { mOwner->HandlePosture(std::make_shared<UnloadPlatePosture>(mOwner)); }

void GameCtlr::GameObserver::OnNoPlateToPeekWhenExitPlate() {
    Log::N("OnNoPlateToPeekWhenExitPlate");
    mOwner->HandlePosture(std::make_shared<QuitPosture>(mOwner));
}

void GameCtlr::GameObserver::OnChange(Cores::Models::IGame*, Cores::Models::IGame*) {
    mOwner->HandlePosture(std::make_shared<ChangePosture>(mOwner));
}

void GameCtlr::GameObserver::OnSwipe(const std::shared_ptr<Cores::Models::GameSwipeOperate>& operate) {
    if (!operate->CompletedOperate || !mOwner->OpenedFromMain()) return;
    Log::N("operate.CompletedOperate");
    SetSolutionCompletedRecurse();
}

// Runs before the completed board's turn is recorded and before it is left, so the route's last
// chapter is the completed one. Each chapter is checked on a fresh board of it.
void GameCtlr::GameObserver::SetSolutionCompletedRecurse() {
    auto archive = App::Instance()->GameArchive();
    if (archive.story.empty() || archive.chapterRoute.empty())
        throw TovikCores::Tools::InvalidDataError("GameArchive is null.");
    for (auto chapter = archive.chapterRoute.rbegin(); chapter != archive.chapterRoute.rend(); ++chapter) {
        auto board = mOwner->Chapter2Plate(*chapter, false);
        if (!board || !Storages::Repositories::Utils::PlateEx::CheckCompleted(board.get(), archive.story, *chapter, true))
            break;
    }
}

Platform::Task<void> GameCtlr::GameObserver::LoadPlatePosture::Execute() {
    co_await mOwner->plateView->LoadData(mPlate);
    mOwner->CloseMenu();
    mOwner->input->callback = mOwner->mInputCallback;
}

GameCtlr::GameObserver::UnloadPlatePosture::UnloadPlatePosture(GameCtlr* owner) : mOwner(owner) {
    mOwner->input->callback = nullptr;
}

Platform::Task<void> GameCtlr::GameObserver::UnloadPlatePosture::Execute() {
    mOwner->CloseMenu();
    co_await mOwner->plateView->UnloadData();
}

Platform::Task<void> GameCtlr::GameObserver::ChangePosture::Execute() {
    GameCtlr* owner = mOwner;
    auto settled = [owner] { return owner->mChangingChildViews.empty(); };
    co_await Platform::WaitUntil(settled);
}

Platform::Task<void> GameCtlr::GameObserver::QuitPosture::Execute() {
    mOwner->mQuitting = true;
    co_await TovikTransitions::SceneChanger::BackScene();
}

GameCtlr::PlateViewObserver::PlateViewObserver(GameCtlr* owner) : mOwner(owner) {
    mRegistration = Cores::Observers::Registration::Add<PlateViewUpdater>(owner->plateView.Get(), this);
}

void GameCtlr::PlateViewObserver::OnPuzzleLoaded(const std::optional<Storages::Repositories::Models::Puzzle>& puzzle) {
    mOwner->titleT->text = puzzle && puzzle->Title ? *puzzle->Title : "";
}

void GameCtlr::PlateViewObserver::OnPuzzleUnloaded() { mOwner->titleT->text = ""; }

void GameCtlr::PlateViewObserver::OnChangeStart(Commons::Components::IDataView* dataView) {
    mOwner->mChangingChildViews.insert(dataView);
}

void GameCtlr::PlateViewObserver::OnChangeEnd(Commons::Components::IDataView* dataView) {
    mOwner->mChangingChildViews.erase(dataView);
}

}  // namespace Scenes::Games
