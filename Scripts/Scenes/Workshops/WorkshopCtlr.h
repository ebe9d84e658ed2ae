#pragma once
// The editor scene's controller. Its entry builds the Workshop from the stored editor archive,
// connects the menu, shows the names and the board, and then takes Return. The menu moves the
// level between the editor, the clipboard, level files, storage and the game scene; a new Mold
// (paste, reset, load) reloads the board view.
//
// Board-view reloads never overlap: one asked for while the board view is loading or
// reloading waits for it, and several such requests make one reload, of the Mold current
// when it starts.

#include <memory>
#include <string_view>

#include "Cores/Observers/Registration.h"
#include "Platform/Ui/Text.h"
#include "Scripts/Scenes/Commons/SceneCtlr.h"
#include "Scripts/Scenes/Workshops/Components/MoldView.h"
#include "Scripts/Scenes/Workshops/Components/WorkshopInput.h"
#include "Scripts/Scenes/Workshops/Components/WorkshopMenuView.h"
#include "Scripts/Scenes/Workshops/Models/IWorkshop.h"

namespace Scenes::Workshops {

class WorkshopCtlr : public Commons::SceneCtlr {
public:
    class InputCallback;
    class WorkshopObserver;
    class MenuViewCallback;

    // Set in the scene data.
    Platform::Handle<Components::WorkshopInput> input;
    // The names of the stored level, which Play, Save and Load use: shown, never edited here.
    Platform::Handle<Platform::Ui::Text> storyIf;
    Platform::Handle<Platform::Ui::Text> chapterIf;
    Platform::Handle<Components::WorkshopMenuView> menuView;
    Platform::Handle<Components::MoldView> moldView;

    // The Workshop being edited; none until the entry has built it.
    const std::shared_ptr<Models::IWorkshop>& Data() const { return mData; }
    void Data(std::shared_ptr<Models::IWorkshop> data) { mData = std::move(data); }

    // A stored sketch that cannot be read is logged and a blank 5 by 5 board is edited in its
    // place for this visit; the stored archive is left as it is.
    Platform::Task<void> Enter() override;
    Platform::Task<void> Exit() override;

protected:
    void Awake() override;
    void Start() override;

private:
    // Asks for a reload of the board view with the Workshop's Mold.
    void ReloadMoldView();
    // Runs the reloads asked for, one after the other, until none is left.
    Platform::Task<void> RunReloads();

    std::shared_ptr<InputCallback> mInputCallback;
    std::shared_ptr<Models::IWorkshop> mData;
    std::unique_ptr<WorkshopObserver> mWorkshopObserver;
    bool mMoldViewBusy = false;     // a load or reload of the board view is running
    bool mReloadRequested = false;  // a reload waits for it
};

// Return steps back to the scene that opened the editor.
class WorkshopCtlr::InputCallback : public Components::WorkshopInput::ICallback {
public:
    void Return() override;
};

// A new Mold reloads the board view.
class WorkshopCtlr::WorkshopObserver : public Cores::Observers::IObserver<Models::WorkshopUpdater>,
                                       public Models::WorkshopUpdater {
public:
    WorkshopObserver(WorkshopCtlr* owner, const std::shared_ptr<Models::IWorkshop>& workshop);
    Models::WorkshopUpdater* Updater() override { return this; }
    void OnMoldChanged(const std::shared_ptr<Models::IMold>& mold) override;

private:
    WorkshopCtlr* mOwner;  // the controller holds this observer
    Cores::Observers::Registration mRegistration;
};

// The menu's six commands.
class WorkshopCtlr::MenuViewCallback : public Components::WorkshopMenuView::ICallback {
public:
    explicit MenuViewCallback(Platform::Handle<WorkshopCtlr> owner) : mOwner(std::move(owner)) {}
    // Stores the sketch in the editor archive, hands a one-chapter story to the game scene and
    // loads it.
    void OnPlayClick() override;
    // The sketch onto the system clipboard.
    void OnCopyClick() override;
    // The clipboard's text as the new Mold.
    void OnPasteClick() override;
    // A blank 5 by 5 board as the new Mold.
    void OnResetClick() override;
    // The chapter of the Workshop's names (built in, else its level file) as the new Mold.
    void OnLoadClick() override;
    // The sketch into the chapter's level file.
    void OnSaveClick() override;
    // The sketch read as the new Mold; text that cannot be read is logged and changes nothing.
    void ShowSketch(std::string_view sketch);

private:
    // The owner's Workshop, or none when the owner is gone or has none bound.
    std::shared_ptr<Models::IWorkshop> BoundWorkshop() const;

    Platform::Handle<WorkshopCtlr> mOwner;
};

}  // namespace Scenes::Workshops
