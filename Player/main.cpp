// The game's player: registers every scene, opens the first one on the SDL backend and runs
// frames until the window closes (or the given number of frames has run).

#include <iostream>
#include <string>
#include <vector>

#include "Assets/Scenes/Scenes.h"
#include "Platform/Backends/Sdl/SdlBackend.h"
#include "Platform/Base/Debug.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Player/PlayerOptions.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = Player::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << error << "\n" << Player::Usage << "\n";
        return 2;
    }

    Platform::Backends::Sdl::SdlBackend backend("Plibs");
    if (!backend.ok()) return 1;
    Assets::Scenes::RegisterScenes();

    Platform::Engine::Start(backend);
    int status = 0;
    try {
        Platform::SceneManager::LoadSceneAsync(options->scene);
        for (int frame = 0; !backend.quitRequested() && (!options->frames || frame < *options->frames); ++frame)
            Platform::Engine::Frame();
    } catch (const Platform::SceneNotFoundError& notFound) {
        Platform::Debug::LogError(notFound.what());
        status = 2;
    }
    Platform::Engine::Shutdown();
    return status;
}
