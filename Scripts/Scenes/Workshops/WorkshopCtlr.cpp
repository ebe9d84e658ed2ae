/*
 * Runs the editor scene from entry to exit and carries out the menu's commands. Entry turns the
 * archive into a Workshop; from then on a command that brings in a level sets a new Mold, which
 * notifies WorkshopObserver, which asks for a reload of the board view. The first load, the
 * reloads and the exit take turns on that view through mMoldViewBusy, while mReloadRequested
 * remembers a request made in between.
 */
#include "Scripts/Scenes/Workshops/WorkshopCtlr.h"

#include <exception>
#include <map>
#include <string>

#include <fmt/format.h>

#include "Cores/Models/Plate.h"
#include "Platform/Base/Debug.h"
#include "Platform/Tasks/Awaitables.h"
#include "Scripts/App.h"
#include "Scripts/Scenes/Workshops/Tools/MoldEx.h"
#include "Scripts/Scenes/Workshops/Tools/WorkshopEx.h"
#include "Storages/Models/Chapter.h"
#include "Storages/Repositories/Models/Story.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "Storages/Repositories/StoryRepository.h"
#include "TovikCores/Tools/ClipboardUtils.h"
#include "TovikCores/Tools/Log.h"
#include "TovikTransitions/SceneChanger.h"

namespace Scenes::Workshops {

using Storages::Repositories::StoryRepository;
using Storages::Repositories::Models::Story;
using Storages::Repositories::Models::WorkshopArchive;
using Storages::Repositories::Sketches::SketchEx;
using Storages::Repositories::Sketches::SketchLimits;
using TovikCores::Tools::Log;

namespace {

// A chapter's text form: its type's name.
constexpr std::string_view ChapterText = "Storages.Models.Chapter";

// Text as it goes into a log line. Text beyond the level limit is no level: only its beginning
// is shown, so a huge clipboard is not copied into the log again.
std::string Logged(std::string_view text) {
    constexpr std::size_t Shown = 256;
    if (text.size() <= SketchLimits::MaxTextBytes) return std::string(text);
    return fmt::format("{}... ({} bytes)", text.substr(0, Shown), text.size());
}

std::string SketchOf(const Models::IWorkshop& workshop) { return SketchEx::ToSketch(*workshop.Mold()); }

}  // namespace

void WorkshopCtlr::Awake() { mInputCallback = std::make_shared<InputCallback>(); }

void WorkshopCtlr::Start() { StartSceneFlow(); }

Platform::Task<void> WorkshopCtlr::Enter() {
    co_await SceneCtlr::Enter();
    WorkshopArchive archive = App::Instance()->WorkshopArchive();
    std::shared_ptr<Models::Workshop> workshop;
    try {
        workshop = Tools::WorkshopEx::ToWorkshop(archive);
    } catch (...) {
        Log::E("The stored sketch cannot be read; a blank 5 by 5 board is edited instead:\n" + Logged(archive.sketch),
               std::current_exception());
        // Keeps the stored names and replaces the sketch alone. A failure here is not caught and
        // ends the entry.
        workshop = Tools::WorkshopEx::ToWorkshop({archive.story, archive.chapter, WorkshopArchive::Default().sketch});
    }
    Data(workshop);
    // Registered once the Workshop has its Mold, so the first load below is not also asked for as
    // a reload.
    mWorkshopObserver = std::make_unique<WorkshopObserver>(this, mData);
    Platform::Handle<WorkshopCtlr> self(std::static_pointer_cast<WorkshopCtlr>(shared_from_this()));
    menuView->callback = std::make_shared<MenuViewCallback>(self);
    storyIf->text = mData->Story();
    chapterIf->text = mData->Chapter();

    auto view = moldView.Get();
    if (!view) throw Platform::MissingReferenceError("The editor has no board view.");
    // The menu is already connected, so a paste can arrive during the load; with the flag set it
    // only leaves a request behind.
    mMoldViewBusy = true;
    try {
        co_await view->LoadData(mData->Mold());
    } catch (...) {
        // Exit waits for this flag to fall, so a failed load must clear it too.
        mMoldViewBusy = false;
        throw;
    }
    mMoldViewBusy = false;
    if (!IsAlive()) co_return;
    // Shows a Mold that was set while the first load ran.
    if (mReloadRequested) Platform::Forget(RunReloads());
    // Connected last, so Return does not leave the scene through this callback before the board
    // has loaded.
    input->callback = mInputCallback;
}

Platform::Task<void> WorkshopCtlr::Exit() {
    if (auto workshopInput = input.Get()) workshopInput->callback.reset();
    auto idle = [this] { return !mMoldViewBusy; };
    // An unload during a running load would overlap it on the same view.
    co_await Platform::WaitUntil(idle);
    if (auto view = moldView.Get()) co_await view->UnloadData();
    if (auto menu = menuView.Get()) menu->callback.reset();
    co_await SceneCtlr::Exit();
}

void WorkshopCtlr::ReloadMoldView() {
    mReloadRequested = true;
    // While the view is busy the request alone is enough: RunReloads tests it again after each
    // round, and Enter after its first load.
    if (!mMoldViewBusy) Platform::Forget(RunReloads());
}

// A member coroutine: the controller stays in memory until it ends, and stops when its scene
// has gone meanwhile.
Platform::Task<void> WorkshopCtlr::RunReloads() {
    mMoldViewBusy = true;
    try {
        while (mReloadRequested && IsAlive()) {
            // Cleared before the awaits, so a request made during them stays set and earns another
            // round. Three pastes during one load give one more round, which shows the last Mold.
            mReloadRequested = false;
            auto view = moldView.Get();
            if (!view) break;
            co_await view->UnloadData();
            if (!IsAlive()) break;
            // The Mold is read after the unload, so one set meanwhile is loaded here already; its
            // request still brings another round.
            co_await view->LoadData(mData->Mold());
        }
    } catch (...) {
        mMoldViewBusy = false;
        throw;
    }
    mMoldViewBusy = false;
}

void WorkshopCtlr::InputCallback::Return() { Platform::Forget(TovikTransitions::SceneChanger::BackScene()); }

WorkshopCtlr::WorkshopObserver::WorkshopObserver(WorkshopCtlr* owner,
                                                 const std::shared_ptr<Models::IWorkshop>& workshop)
    : mOwner(owner), mRegistration(Cores::Observers::Registration::Add<Models::WorkshopUpdater>(workshop, this)) {}

void WorkshopCtlr::WorkshopObserver::OnMoldChanged(const std::shared_ptr<Models::IMold>&) { mOwner->ReloadMoldView(); }

// Asked anew by each command, so a click after the scene has gone does nothing. The returned
// pointer keeps the Workshop alive until the command ends.
std::shared_ptr<Models::IWorkshop> WorkshopCtlr::MenuViewCallback::BoundWorkshop() const {
    auto owner = mOwner.Get();
    return owner ? owner->Data() : nullptr;
}

void WorkshopCtlr::MenuViewCallback::OnPlayClick() {
    auto bound = BoundWorkshop();
    if (!bound) return;
    const Models::IWorkshop& workshop = *bound;
    std::string sketch = SketchOf(workshop);
    Log::N("Mold sketch:\n" + sketch);
    WorkshopArchive archive = App::Instance()->WorkshopArchive();
    // The names are written back as the archive had them; the sketch alone changes.
    App::Instance()->SetWorkshopArchive({archive.story, archive.chapter, sketch});
    std::map<std::string, Story::ChapterPtr> chapters{
        {workshop.Chapter(), std::make_shared<Storages::Models::Chapter>(workshop.Chapter(), sketch)}};
    // Set before the load is started, so the one-chapter story is in place when the game scene
    // comes up.
    App::Instance()->PassStory = std::make_shared<Story>(workshop.Story(), std::move(chapters));
    Platform::Forget(WorkshopCtlr::LoadScene("Game"));
}

void WorkshopCtlr::MenuViewCallback::OnCopyClick() {
    auto workshop = BoundWorkshop();
    if (!workshop) return;
    std::string sketch = SketchOf(*workshop);
    Log::N("Mold sketch:\n" + sketch);
    TovikCores::Tools::ClipboardUtils::CopyToClipboard(sketch);
}

void WorkshopCtlr::MenuViewCallback::OnPasteClick() {
    std::string text = TovikCores::Tools::ClipboardUtils::PasteFromClipboard();
    Log::N("sketch:\n" + Logged(text));
    ShowSketch(text);
}

// The blank board is turned into text and read back, so reset takes the same path as paste and
// load.
void WorkshopCtlr::MenuViewCallback::OnResetClick() { ShowSketch(SketchEx::ToSketch(*Cores::Models::Plate::Blank(5, 5))); }

void WorkshopCtlr::MenuViewCallback::OnLoadClick() {
    auto bound = BoundWorkshop();
    if (!bound) return;
    const Models::IWorkshop& workshop = *bound;
    auto chapter = StoryRepository::LoadChapter(Story(workshop.Story()), workshop.Chapter());
    // Logs whether a chapter was found: its type's name, or nothing after the heading.
    Platform::Debug::Log(fmt::format("chapter:\n{0}", chapter ? ChapterText : ""));
    if (!chapter) return;
    Log::N("sketch:\n" + Logged(chapter->Sketch()));
    ShowSketch(chapter->Sketch());
}

void WorkshopCtlr::MenuViewCallback::OnSaveClick() {
    auto bound = BoundWorkshop();
    if (!bound) return;
    const Models::IWorkshop& workshop = *bound;
    std::string sketch = SketchOf(workshop);
    Platform::Debug::Log("sketch:\n" + sketch);
    Story story(workshop.Story());
    Storages::Models::Chapter chapter(workshop.Chapter(), sketch);
    StoryRepository::SaveChapter(&story, &chapter);
}

void WorkshopCtlr::MenuViewCallback::ShowSketch(std::string_view sketch) {
    auto workshop = BoundWorkshop();
    if (!workshop) return;
    std::shared_ptr<Models::IMold> mold;
    // The try covers the reading alone: on failure the current Mold stays and nobody is notified,
    // while an error thrown by an observer below is not logged as an unreadable sketch.
    try {
        mold = Tools::MoldEx::ToMold(sketch);
    } catch (...) {
        Log::E("Mold sketch:\n" + Logged(sketch), std::current_exception());
        return;
    }
    workshop->Mold(mold);
}

}  // namespace Scenes::Workshops
