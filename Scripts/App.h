#pragma once
// The application object: a scene singleton kept across scene loads. At creation it sets the
// frame rate, opens the database and seeds the scene stack; afterwards it serves the archives
// (read from storage on first use, else their defaults) and the story handed to the game scene.
// While another copy of the game holds the database, an archive that cannot be read is the
// default for the scene that asked, and read again by the first read in a later scene.

#include <memory>
#include <optional>
#include <string>

#include "Platform/Engine/Component.h"
#include "Scripts/Frameworks/DbManager.h"
#include "Storages/Repositories/Models/GameArchive.h"
#include "Storages/Repositories/Models/IStory.h"
#include "Storages/Repositories/Models/WorkshopArchive.h"

class App : public Platform::Component {
public:
    // The live application object, or none; its -> throws when there is none.
    static Platform::Handle<App> Instance() { return sInstance; }

    // Set in the scene data.
    Platform::Handle<Frameworks::DbManager> dbManager;

    // The story handed to the game scene; never cleared.
    std::shared_ptr<Storages::Repositories::Models::IStory> PassStory;

    // A cached archive whose route holds only empty or blank names counts as missing.
    Storages::Repositories::Models::GameArchive GameArchive();
    // Caches the archive, then stores it.
    void SetGameArchive(const Storages::Repositories::Models::GameArchive& archive);
    Storages::Repositories::Models::WorkshopArchive WorkshopArchive();
    void SetWorkshopArchive(const Storages::Repositories::Models::WorkshopArchive& archive);

protected:
    void Awake() override;

private:
    static Platform::Handle<App> sInstance;
    std::optional<Storages::Repositories::Models::GameArchive> mGameArchive;
    std::optional<Storages::Repositories::Models::WorkshopArchive> mWorkshopArchive;
    // The scene that got the default in place of an archive that could not be read.
    std::optional<std::string> mGameArchiveUnreadIn;
    std::optional<std::string> mWorkshopArchiveUnreadIn;
};
