/*
 * Serves the two archives from a cache that is filled on first read and replaced on every set.
 * When a load gives nothing, the default is cached in its place; if the database was in use at
 * that moment, the scene's name is kept too, so that a later scene tries again. Awake hands the
 * database connection to DatabaseClient.
 */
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
using Storages::Repositories::Databases::DatabaseClient;
namespace Models = Storages::Repositories::Models;

namespace {

// Reads the archive into the cache when nothing is cached yet, or when the default stands in for
// an archive that could not be read and a later scene asks: the scene that got the default keeps
// playing it, the next one reads the stored archive.
template <class Archive>
void Refresh(std::optional<Archive>& cached, std::optional<std::string>& unreadIn, std::optional<Archive> (*load)()) {
    const std::string& scene = Platform::SceneManager::ActiveSceneName();
    // After a failed read in "Main" with the database in use, further reads in "Main" return the
    // cached default; the first read in "Workshop" loads again.
    if (cached && (!unreadIn || *unreadIn == scene)) return;
    cached = load();
    unreadIn.reset();
    // When the database is not in use, nothing is marked, so the default stays cached and is not
    // looked up again.
    if (!cached && DatabaseClient::InUse()) unreadIn = scene;
}

}  // namespace

Platform::Handle<App> App::sInstance;

void App::Awake() {
    // A copy that does not win the claim stops here and leaves the frame rate, the database and
    // the scene stack alone.
    if (!Platform::ClaimSingleton(sInstance, *this)) return;
    Platform::Application::SetTargetFrameRate(120);
    DatabaseClient::Init(dbManager->Connection());
    const std::string& scene = Platform::SceneManager::ActiveSceneName();
    TovikCores::Tools::SceneStacker::InitScene(scene == "Splash" ? std::nullopt : std::optional<std::string>(scene));
}

Models::GameArchive App::GameArchive() {
    Refresh(mGameArchive, mGameArchiveUnreadIn, &ArchiveRepository::LoadGameArchive);
    // all_of is true for an empty route too, so that also leads to the default.
    if (mGameArchive && std::all_of(mGameArchive->chapterRoute.begin(), mGameArchive->chapterRoute.end(),
                                    Storages::Repositories::Utils::TextEx::IsBlank))
        mGameArchive.reset();
    if (!mGameArchive) mGameArchive = Models::GameArchive::Default();
    return *mGameArchive;
}

void App::SetGameArchive(const Models::GameArchive& archive) {
    mGameArchive = archive;
    // Without this, the first read in a later scene would load from storage over the archive just
    // set.
    mGameArchiveUnreadIn.reset();
    ArchiveRepository::SaveGameArchive(archive);
}

Models::WorkshopArchive App::WorkshopArchive() {
    Refresh(mWorkshopArchive, mWorkshopArchiveUnreadIn, &ArchiveRepository::LoadWorkshopArchive);
    if (!mWorkshopArchive) mWorkshopArchive = Models::WorkshopArchive::Default();
    return *mWorkshopArchive;
}

void App::SetWorkshopArchive(const Models::WorkshopArchive& archive) {
    mWorkshopArchive = archive;
    mWorkshopArchiveUnreadIn.reset();
    ArchiveRepository::SaveWorkshopArchive(archive);
}
