/*
 * Ties one engine run to an exit status: the loop and the handler both leave through the same
 * Shutdown call.
 */
#include "Player/Run.h"

#include "Assets/Scenes/Scenes.h"
#include "Platform/Base/Debug.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"

namespace Player {

int Run(Platform::Backends::Sdl::SdlBackend& backend, const PlayerOptions& options, const FrameHook& hook) {
    Assets::Scenes::RegisterScenes();
    Platform::Engine::Start(backend);
    int status = 0;
    try {
        auto first = Platform::SceneManager::LoadSceneAsync(options.scene);
        // The count goes up right after the frame, so the hook sees 1 after the first, and a limit
        // of 3 runs three frames.
        for (int frame = 0; !backend.quitRequested() && (!options.frames || frame < *options.frames);) {
            Platform::Engine::Frame();
            ++frame;
            // Tested before the hook, so a failed first scene gives 1 even when the hook would end
            // the run.
            if (first->failed) {
                Platform::Debug::LogError("The first scene, " + options.scene + ", could not be built; the game stops.");
                status = 1;
                break;
            }
            if (hook && !hook(frame)) break;
        }
    } catch (const Platform::SceneNotFoundError& notFound) {
        Platform::Debug::LogError(notFound.what());
        status = 2;
    }
    Platform::Engine::Shutdown();
    return status;
}

}  // namespace Player
