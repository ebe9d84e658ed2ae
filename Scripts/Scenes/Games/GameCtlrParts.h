#pragma once
// The game controller's nested parts: the callbacks of its three command sources, the motions
// they submit, and its observers of the game and of the board view with their postures.
// Callbacks are held by the input and menu components, so they hold the controller weakly;
// motions, observers and postures live inside the controller and point back at it plainly.

#include <memory>

#include "Scripts/Scenes/Games/GameCtlr.h"

namespace Scenes::Games {

class GameCtlr::InputCallback : public Components::GameInput::ICallback {
public:
    explicit InputCallback(Platform::Handle<GameCtlr> owner) : mOwner(std::move(owner)) {}
    void Swipe(Int2 direction) override;
    void Undo() override;
    void Redo() override;
    void Reset() override;
    void Return() override;

private:
    Platform::Handle<GameCtlr> mOwner;
};

class GameCtlr::MenuViewCallback : public Components::GameMenuView::ICallback {
public:
    explicit MenuViewCallback(Platform::Handle<GameCtlr> owner) : mOwner(std::move(owner)) {}
    void OnUndoClick() override;
    void OnRedoClick() override;
    void OnResetClick() override;
    void OnEscClick() override;

private:
    Platform::Handle<GameCtlr> mOwner;
};

class GameCtlr::MenuCallback : public Components::MenuDialog::ICallback {
public:
    explicit MenuCallback(Platform::Handle<GameCtlr> owner) : mOwner(std::move(owner)) {}
    // Each closes the dialog, then submits its motion (which the queue may drop).
    void Pop() override;
    void Quit() override;

private:
    Platform::Handle<GameCtlr> mOwner;
};

class GameCtlr::SwipeMotion : public StateMachines::Motion {
public:
    SwipeMotion(GameCtlr* owner, Int2 direction) : mOwner(owner), mDirection(direction) {}
    void Execute() override;

private:
    GameCtlr* mOwner;
    Int2 mDirection;
};

// Undo, redo, reset and pop: one call on the game each.
class GameCtlr::UndoMotion : public StateMachines::Motion {
public:
    explicit UndoMotion(GameCtlr* owner) : mOwner(owner) {}
    void Execute() override;

private:
    GameCtlr* mOwner;
};
class GameCtlr::RedoMotion : public StateMachines::Motion {
public:
    explicit RedoMotion(GameCtlr* owner) : mOwner(owner) {}
    void Execute() override;

private:
    GameCtlr* mOwner;
};
class GameCtlr::ResetMotion : public StateMachines::Motion {
public:
    explicit ResetMotion(GameCtlr* owner) : mOwner(owner) {}
    void Execute() override;

private:
    GameCtlr* mOwner;
};
class GameCtlr::PopMotion : public StateMachines::Motion {
public:
    explicit PopMotion(GameCtlr* owner) : mOwner(owner) {}
    void Execute() override;

private:
    GameCtlr* mOwner;
};

// Starts the step back to the parent scene without waiting for it.
class GameCtlr::QuitMotion : public StateMachines::Motion {
public:
    explicit QuitMotion(GameCtlr* owner) : mOwner(owner) {}
    void Execute() override;

private:
    GameCtlr* mOwner;
};

class GameCtlr::GameObserver : public Cores::Observers::IObserver<Cores::Models::GameUpdater>,
                               public Cores::Models::GameUpdater {
public:
    class LoadPlatePosture;
    class UnloadPlatePosture;
    class ChangePosture;
    class QuitPosture;

    // Registers itself on the owner's game.
    explicit GameObserver(GameCtlr* owner);
    GameUpdater* Updater() override { return this; }
    void OnEnterPlate(Cores::Models::IPlate* plate) override;
    void OnExitPlate() override;
    void OnLoadPlate(Cores::Models::IPlate* plate) override;
    void OnUnloadPlate() override;
    void OnNoPlateToPeekWhenExitPlate() override;
    void OnChange(Cores::Models::IGame* start, Cores::Models::IGame* end) override;
    void OnSwipe(const std::shared_ptr<Cores::Models::GameSwipeOperate>& operate) override;
    // Marks the route's chapters solved from the innermost outwards while each one's teleports
    // all lead to solved chapters.
    void SetSolutionCompletedRecurse();

private:
    GameCtlr* mOwner;
    Cores::Observers::Registration mRegistration;
};

class GameCtlr::GameObserver::LoadPlatePosture : public StateMachines::Posture {
public:
    LoadPlatePosture(GameCtlr* owner, std::shared_ptr<Cores::Models::IPlate> plate)
        : mOwner(owner), mPlate(std::move(plate)) {}
    // Loads the board view, then connects the input. A menu dialog opened meanwhile, over no
    // board or the one that left, is closed.
    Platform::Task<void> Execute() override;

private:
    GameCtlr* mOwner;
    std::shared_ptr<Cores::Models::IPlate> mPlate;
};

class GameCtlr::GameObserver::UnloadPlatePosture : public StateMachines::Posture {
public:
    // Disconnects the input at once: it stays so until the next load has finished. When it runs
    // it closes the menu dialog, which belongs to the board being left.
    explicit UnloadPlatePosture(GameCtlr* owner);
    Platform::Task<void> Execute() override;

private:
    GameCtlr* mOwner;
};

// Waits (from the next frame on) until the board view has finished showing the change.
class GameCtlr::GameObserver::ChangePosture : public StateMachines::Posture {
public:
    explicit ChangePosture(GameCtlr* owner) : mOwner(owner) {}
    Platform::Task<void> Execute() override;

private:
    GameCtlr* mOwner;
};

class GameCtlr::GameObserver::QuitPosture : public StateMachines::Posture {
public:
    explicit QuitPosture(GameCtlr* owner) : mOwner(owner) {}
    Platform::Task<void> Execute() override;

private:
    GameCtlr* mOwner;
};

class GameCtlr::PlateViewObserver : public Cores::Observers::IObserver<Collections::PlateViewUpdater>,
                                    public Collections::PlateViewUpdater {
public:
    // Registers itself on the owner's board view.
    explicit PlateViewObserver(GameCtlr* owner);
    PlateViewUpdater* Updater() override { return this; }
    void OnPuzzleLoaded(const std::optional<Storages::Repositories::Models::Puzzle>& puzzle) override;
    void OnPuzzleUnloaded() override;
    void OnChangeStart(Commons::Components::IDataView* dataView) override;
    void OnChangeEnd(Commons::Components::IDataView* dataView) override;

private:
    GameCtlr* mOwner;
    Cores::Observers::Registration mRegistration;
};

}  // namespace Scenes::Games
