#pragma once
// The game scene's controller. When the scene starts it builds the play from the stored chapter
// route (opened from the main menu) or from the editor's chapter (opened from the workshop) and
// shows the active board. Every player command becomes a motion on a queue without a buffer (a
// command while another is pending is dropped) that runs only once the controller's own posture
// queue is idle; the game's notices become postures on that queue (the change step that waits
// for the board view, unloads and loads of the board view, the step back to the parent scene).
// The menu dialog is modal: while it is open no command is taken or run, and a board change
// closes it, so it is only ever open over the board it was opened on.
// Opened from the main menu, it keeps the stored route in step with the boards entered and left
// and marks chapters solved.

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "Cores/Models/Game.h"
#include "Cores/Observers/Registration.h"
#include "Platform/Ui/Text.h"
#include "Scripts/Scenes/Commons/SceneCtlr.h"
#include "Scripts/Scenes/Games/Collections/PlateView.h"
#include "Scripts/Scenes/Games/Components/GameInput.h"
#include "Scripts/Scenes/Games/Components/GameMenuView.h"
#include "Scripts/Scenes/Games/Components/GameUiCtlr.h"
#include "Scripts/Scenes/Games/Components/MenuDialog.h"
#include "Scripts/StateMachines/IMotion.h"
#include "Scripts/StateMachines/IPosture.h"
#include "Scripts/Tools/BidirectionalDictionary.h"
#include "Storages/Repositories/Models/IStory.h"
#include "TovikCores/Tools/QueueHandler.h"

namespace Scenes::Games {

class GameCtlr : public Commons::SceneCtlr {
public:
    // The most chapters a stored route is entered to: far deeper than any story nests.
    static constexpr std::size_t MaxRouteDepth = 64;

    // Set in the scene data.
    Platform::Handle<Components::GameInput> input;
    Platform::Handle<Components::GameUiCtlr> uiCtlr;
    Platform::Handle<Platform::Ui::Text> titleT;
    Platform::Handle<Components::GameMenuView> menuView;
    Platform::Handle<Components::MenuDialog> menuDialog;
    Platform::Handle<Collections::PlateView> plateView;
    // The motion queue's buffer time; without a buffer no command waits in it, so it has no effect.
    float commandSpoolTime = 0.1f;

    GameCtlr();
    ~GameCtlr() override;
    Platform::Task<void> Enter() override;
    Platform::Task<void> Exit() override;

    // The first board is shown, no command is pending and no posture is running.
    bool Idle() const { return mBoardShown && !mMotionHandler->Handling() && !mPostureHandler.Handling(); }

    // The board of a chapter of the story being played (with an exit when tryExit and it holds
    // teleports); none when the story has no such chapter. A malformed sketch throws.
    std::shared_ptr<Cores::Models::IPlate> Chapter2Plate(const std::string& chapter, bool tryExit);

    class InputCallback;
    class MenuViewCallback;
    class MenuCallback;
    class SwipeMotion;
    class UndoMotion;
    class RedoMotion;
    class ResetMotion;
    class PopMotion;
    class QuitMotion;
    class GameObserver;
    class PlateViewObserver;

protected:
    void Awake() override;
    void Start() override;

private:
    using PlatePtr = std::shared_ptr<Cores::Models::IPlate>;

    // Submits a command; dropped when another one is pending or the menu dialog is open.
    void Submit(std::shared_ptr<StateMachines::IMotion> motion);
    // A motion waits (tested once a frame, from the next frame on) until the first board is
    // shown and the posture queue is idle, then runs at once; nothing runs once a quit began or
    // while the menu dialog is open (it was opened while the motion waited).
    Platform::Task<void> RunMotion(std::shared_ptr<StateMachines::IMotion> motion);
    bool MenuOpen() const;
    void CloseMenu();
    // Return and the escape button: quit on the root board, pop on a nested one.
    std::shared_ptr<StateMachines::IMotion> ReturnMotion();
    void HandlePosture(std::shared_ptr<StateMachines::IPosture> posture) { mPostureHandler.Handle(std::move(posture)); }
    // Keeps the controller alive while its posture runs.
    Platform::Task<void> RunPosture(std::shared_ptr<StateMachines::IPosture> posture);
    // Enters the stored route's chapters up to the first that play could not have reached or that
    // cannot be built.
    void EnterRoute();
    bool OpenedFromMain() const { return mParentScene == "Main"; }

    std::unique_ptr<TovikCores::Tools::QueueHandler<std::shared_ptr<StateMachines::IMotion>>> mMotionHandler;
    std::shared_ptr<InputCallback> mInputCallback;
    std::shared_ptr<MenuCallback> mMenuCallback;
    TovikCores::Tools::QueueHandler<std::shared_ptr<StateMachines::IPosture>> mPostureHandler{
        [this](std::shared_ptr<StateMachines::IPosture> posture) { return RunPosture(std::move(posture)); }};
    std::shared_ptr<Cores::Models::Game> Data;
    std::unique_ptr<GameObserver> mGameObserver;
    std::unique_ptr<PlateViewObserver> mPlateViewObserver;
    std::unordered_set<Commons::Components::IDataView*> mChangingChildViews;
    Tools::BidirectionalDictionary<std::string, PlatePtr> mChapter2PlateDict;
    std::shared_ptr<Storages::Repositories::Models::IStory> mStory;
    std::optional<std::string> mParentScene;
    bool mBoardShown = false;  // the first board has loaded
    bool mQuitting = false;    // a step back to the parent scene has begun
};

}  // namespace Scenes::Games
