#pragma once
// The board view on the headless engine, as the game scene holds it: a camera, the sound
// player, the board view tree from its builder, an in-memory database and a scene stack whose
// parent scene is chosen by the test ("Main" by default). Small plates come from PlateSketch.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scenes/Board.h"
#include "Assets/Scenes/Scenes.h"
#include "Cores/Models/IPlate.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Render/Camera.h"
#include "Platform/Sql/Connection.h"
#include "Scripts/Audios/AudioManager.h"
#include "Scripts/Scenes/Games/Collections/PlateView.h"
#include "Storages/Repositories/Databases/DatabaseClient.h"
#include "TovikCores/Tools/SceneStacker.h"
#include "tests/Support/EngineFixture.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PlateSketch.h"

namespace TestSupport {

class BoardFixture : public EngineFixture {
protected:
    explicit BoardFixture(const std::string& parentScene = "Main") {
        Storages::Repositories::Databases::DatabaseClient::Init(
            std::make_shared<Platform::Sql::Connection>(std::string(Platform::Sql::Connection::InMemory)));
        Assets::Scenes::RegisterScenes();
        for (const std::string& name : {parentScene, std::string("Game")}) {
            Platform::SceneManager::Register(name, [] {});
            TovikCores::Tools::SceneStacker::LoadScene(name);
        }
        backend.SetScreenSize({540, 960});
        auto sound = Platform::GameObject::Create("AudioManager");
        sound->AddComponent<Audios::AudioManager>()->playableAs = sound->AddComponent<Platform::Audio::AudioSource>();
        camera = Platform::GameObject::Create("Main Camera")->AddComponent<Platform::Render::Camera>();
        camera->backgroundColor = {1.0f, 0.965f, 0.914f, 1};
        view = Assets::Scenes::AddPlateView(nullptr, *camera);
    }

    // Loads the plate and runs frames until the load is done.
    void Load(const std::shared_ptr<Cores::Models::IPlate>& plate) {
        auto load = view->LoadData(plate);
        ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }, 200));
        ASSERT_FALSE(load.IsFaulted());
    }
    void Unload() {
        auto unload = view->UnloadData();
        ASSERT_TRUE(FramesUntil([&] { return unload.IsCompleted(); }, 200));
        ASSERT_FALSE(unload.IsFaulted());
    }

    // The live components of type T below the board view, in hierarchy order.
    template <typename T> std::vector<std::shared_ptr<T>> Below(const Platform::GameObject& object) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& child : object.children()) {
            if (!child->IsAlive()) continue;
            if (auto typed = child->GetComponent<T>()) found.push_back(typed);
            auto deeper = Below<T>(*child);
            found.insert(found.end(), deeper.begin(), deeper.end());
        }
        return found;
    }
    template <typename T> std::vector<std::shared_ptr<T>> Views() const { return Below<T>(view->gameObject()); }

    int Plays(const std::string& clip) const {
        return int(std::count_if(backend.sounds.plays.begin(), backend.sounds.plays.end(),
                                 [&](const auto& play) { return play.clip == clip; }));
    }

    LogCapture log;
    std::shared_ptr<Platform::Render::Camera> camera;
    std::shared_ptr<Scenes::Games::Collections::PlateView> view;
};

}  // namespace TestSupport
