// The game controller's command sources and the motions they submit.

#include "Scripts/Scenes/Games/GameCtlrParts.h"
#include "TovikTransitions/SceneChanger.h"

namespace Scenes::Games {

namespace {

// Runs action on the controller while it lives.
template <typename Action> void With(const Platform::Handle<GameCtlr>& owner, Action&& action) {
    // The local pointer holds the controller until action returns; when it is already gone, the
    // command is silently dropped.
    if (auto ctlr = owner.Get()) action(*ctlr);
}

}  // namespace

void GameCtlr::InputCallback::Swipe(Int2 direction) {
    // Capturing direction by reference works because With calls the action before it returns; the
    // motion is given its own direction to keep for its later run.
    With(mOwner, [&](GameCtlr& ctlr) { ctlr.Submit(std::make_shared<SwipeMotion>(&ctlr, direction)); });
}
void GameCtlr::InputCallback::Undo() {
    With(mOwner, [](GameCtlr& ctlr) { ctlr.Submit(std::make_shared<UndoMotion>(&ctlr)); });
}
void GameCtlr::InputCallback::Redo() {
    With(mOwner, [](GameCtlr& ctlr) { ctlr.Submit(std::make_shared<RedoMotion>(&ctlr)); });
}
void GameCtlr::InputCallback::Reset() {
    With(mOwner, [](GameCtlr& ctlr) { ctlr.Submit(std::make_shared<ResetMotion>(&ctlr)); });
}
void GameCtlr::InputCallback::Return() {
    With(mOwner, [](GameCtlr& ctlr) { ctlr.Submit(ctlr.ReturnMotion()); });
}

// The buttons submit the same motions as the keys, so the same rules for dropping and waiting
// apply to both.
void GameCtlr::MenuViewCallback::OnUndoClick() {
    With(mOwner, [](GameCtlr& ctlr) { ctlr.Submit(std::make_shared<UndoMotion>(&ctlr)); });
}
void GameCtlr::MenuViewCallback::OnRedoClick() {
    With(mOwner, [](GameCtlr& ctlr) { ctlr.Submit(std::make_shared<RedoMotion>(&ctlr)); });
}
void GameCtlr::MenuViewCallback::OnResetClick() {
    With(mOwner, [](GameCtlr& ctlr) { ctlr.Submit(std::make_shared<ResetMotion>(&ctlr)); });
}
void GameCtlr::MenuViewCallback::OnEscClick() {
    With(mOwner, [](GameCtlr& ctlr) { ctlr.Submit(ctlr.ReturnMotion()); });
}

// The dialog closes first: no command is taken while it is open.
void GameCtlr::MenuCallback::Pop() {
    With(mOwner, [](GameCtlr& ctlr) {
        ctlr.CloseMenu();
        ctlr.Submit(std::make_shared<PopMotion>(&ctlr));
    });
}
void GameCtlr::MenuCallback::Quit() {
    With(mOwner, [](GameCtlr& ctlr) {
        ctlr.CloseMenu();
        ctlr.Submit(std::make_shared<QuitMotion>(&ctlr));
    });
}

void GameCtlr::SwipeMotion::Execute() { (void)mOwner->Data->Swipe(mDirection); }
void GameCtlr::UndoMotion::Execute() { mOwner->Data->Undo(); }
void GameCtlr::RedoMotion::Execute() { mOwner->Data->Redo(); }
void GameCtlr::ResetMotion::Execute() { mOwner->Data->Reset(); }
// ReturnMotion makes this motion only for a nested board, but the dialog's pop submits it on any
// board, so this call can also come on the root board.
void GameCtlr::PopMotion::Execute() { mOwner->Data->Pop(); }

void GameCtlr::QuitMotion::Execute() {
    // Set before the scene change starts, so that RunMotion drops any motion that gets its turn
    // afterwards. The change itself is not awaited: this motion ends at once while the step back
    // goes on.
    mOwner->mQuitting = true;
    Platform::Forget(TovikTransitions::SceneChanger::BackScene());
}

}  // namespace Scenes::Games
