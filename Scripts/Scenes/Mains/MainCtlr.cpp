#include "Scripts/Scenes/Mains/MainCtlr.h"

#include <exception>

#include "Platform/Engine/GameObject.h"
#include "Scripts/App.h"
#include "Storages/Repositories/StoryRepository.h"
#include "TovikCores/Tools/Log.h"
#include "TovikTransitions/BaseTransition.h"
#include "TovikTransitions/SceneChanger.h"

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
    App::Instance()->PassStory = Storages::Repositories::StoryRepository::LoadStory(archive.story);
    Platform::Forget(LoadScene("Game"));
}

void MainCtlr::OnWorkshopClick() {
    Log::N("OnWorkshopClick");
    Platform::Forget(LoadScene("Workshop"));
}

// A load that fails (a scene not built into the game) leaves the transition covering the
// screen; uncover it so the menu stays usable, then report the failure.
Platform::Task<void> MainCtlr::LoadScene(std::string scene) {
    std::exception_ptr failure;
    try {
        co_await TovikTransitions::SceneChanger::LoadScene(scene);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    if (auto transition = TovikTransitions::BaseTransition::Instance()) co_await transition->Exit();
    std::rethrow_exception(failure);
}

}  // namespace Scenes::Mains
