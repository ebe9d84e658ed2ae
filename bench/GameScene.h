#pragma once
// The real scene "Game" on the headless engine, opened from "Main" on a one-chapter story written
// into a data folder of its own, as the main menu's start button opens it; closed with the object.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Assets/Scenes/Scenes.h"
#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Base/Debug.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Files/DataFolder.h"
#include "Platform/Render/SceneWalk.h"
#include "Scripts/App.h"
#include "Scripts/Scenes/Games/GameCtlr.h"
#include "Storages/Repositories/StoryRepository.h"
#include "TovikTransitions/SceneChanger.h"

namespace Bench {

class GameScene {
public:
    // Frames of 1/120 s at 540 x 960; the scene is open when ctlr is set.
    explicit GameScene(const std::string& sketch) {
        Platform::Debug::SetEchoToStderr(false);
        std::filesystem::create_directories(mFolder / "Stories" / "bench");
        std::ofstream(mFolder / "Stories" / "bench" / "board.txt") << sketch;
        Platform::Files::SetDataFolder(mFolder);
        backend.SetScreenSize({540, 960});
        backend.SetFrameDelta(1.0 / 120);
        Platform::Engine::Start(backend);
        Assets::Scenes::RegisterScenes();
        Platform::SceneManager::LoadSceneAsync("Main");
        Platform::Engine::Frame();
        App::Instance()->SetGameArchive({"bench", {"board"}});
        App::Instance()->PassStory = Storages::Repositories::StoryRepository::LoadStory("bench");
        Platform::Forget(TovikTransitions::SceneChanger::LoadScene("Game"));
        std::shared_ptr<Scenes::Games::GameCtlr> found;
        for (int frame = 0; frame < 600 && !(found && found->Idle()); ++frame) {
            Platform::Engine::Frame();
            if (!found) found = Platform::Render::FindActive<Scenes::Games::GameCtlr>();
        }
        if (found && found->Idle()) ctlr = found;
    }
    ~GameScene() {
        ctlr.reset();
        Platform::Engine::Shutdown();
        std::filesystem::remove_all(mFolder);
    }
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // A key pressed and released, taken by the next frame.
    void Key(const char* key) {
        backend.Inject({Platform::InputEvent::EType::KeyDown, key, false, {}, -1});
        backend.Inject({Platform::InputEvent::EType::KeyUp, key, false, {}, -1});
    }

    Platform::Headless::HeadlessBackend backend;
    std::shared_ptr<Scenes::Games::GameCtlr> ctlr;

private:
    std::filesystem::path mFolder =
        std::filesystem::temp_directory_path() / ("tovik-bench-game-" + std::to_string(::getpid()));
};

}  // namespace Bench
