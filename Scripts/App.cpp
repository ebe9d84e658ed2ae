#include "Scripts/App.h"

#include <algorithm>

#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Singleton.h"
#include "Storages/Repositories/ArchiveRepository.h"
#include "Storages/Repositories/Databases/DatabaseClient.h"
#include "Storages/Repositories/Utils/TextEx.h"
#include "TovikCores/Tools/SceneStacker.h"

using Storages::Repositories::ArchiveRepository;
namespace Models = Storages::Repositories::Models;

Platform::Handle<App> App::sInstance;

void App::Awake() {
    if (!Platform::ClaimSingleton(sInstance, *this)) return;
    Platform::Application::SetTargetFrameRate(120);
    Storages::Repositories::Databases::DatabaseClient::Init(dbManager->Connection());
    const std::string& scene = Platform::SceneManager::ActiveSceneName();
    TovikCores::Tools::SceneStacker::InitScene(scene == "Splash" ? std::nullopt : std::optional<std::string>(scene));
}

Models::GameArchive App::GameArchive() {
    if (!mGameArchive) mGameArchive = ArchiveRepository::LoadGameArchive();
    if (mGameArchive && std::all_of(mGameArchive->chapterRoute.begin(), mGameArchive->chapterRoute.end(),
                                    Storages::Repositories::Utils::TextEx::IsBlank))
        mGameArchive.reset();
    if (!mGameArchive) mGameArchive = Models::GameArchive::Default();
    return *mGameArchive;
}

void App::SetGameArchive(const Models::GameArchive& archive) {
    mGameArchive = archive;
    ArchiveRepository::SaveGameArchive(archive);
}

Models::WorkshopArchive App::WorkshopArchive() {
    if (!mWorkshopArchive) mWorkshopArchive = ArchiveRepository::LoadWorkshopArchive();
    if (!mWorkshopArchive) mWorkshopArchive = Models::WorkshopArchive::Default();
    return *mWorkshopArchive;
}

void App::SetWorkshopArchive(const Models::WorkshopArchive& archive) {
    mWorkshopArchive = archive;
    ArchiveRepository::SaveWorkshopArchive(archive);
}
