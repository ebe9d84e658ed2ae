/*
 * Awake wires the buttons, Start launches the scene flow, and the click handlers begin scene loads
 * without waiting for them. The chosen story travels through App's PassStory rather than as an
 * argument of the load.
 */
#include "Scripts/Scenes/Mains/MainCtlr.h"

#include "Platform/Engine/GameObject.h"
#include "Scripts/App.h"
#include "Storages/Repositories/StoryRepository.h"
#include "TovikCores/Tools/Log.h"

namespace Scenes::Mains {

using TovikCores::Tools::Log;

void MainCtlr::Awake() {
    // The buttons may outlive the controller; their listeners hold it weakly.
    Platform::Handle<MainCtlr> self(std::static_pointer_cast<MainCtlr>(shared_from_this()));
    startBtn->onClick.AddListener([self] {
        if (auto ctlr = self.Get()) ctlr->OnStartClick();
    });
    workshopBtn->onClick.AddListener([self] {
        if (auto ctlr = self.Get()) ctlr->OnWorkshopClick();
    });
    // Only the object is hidden: the listener above stays registered, so activating the button
    // again is enough to make it work.
    workshopBtn->gameObject().SetActive(false);
}

void MainCtlr::Start() { StartSceneFlow(); }

Platform::Task<void> MainCtlr::Enter() {
    co_await SceneCtlr::Enter();
    (void)App::Instance()->GameArchive();
}

Platform::Task<void> MainCtlr::Exit() { co_await SceneCtlr::Exit(); }

void MainCtlr::OnStartClick() {
    Log::N("OnStartClick");
    auto archive = App::Instance()->GameArchive();
    Log::N("archive:" + archive.ToString());
    // Stored before the load begins, so the story is already in place whenever the next scene
    // looks for it.
    App::Instance()->PassStory = Storages::Repositories::StoryRepository::LoadStory(archive.story);
    Platform::Forget(LoadScene("Game"));
}

void MainCtlr::OnWorkshopClick() {
    Log::N("OnWorkshopClick");
    Platform::Forget(LoadScene("Workshop"));
}

}  // namespace Scenes::Mains
