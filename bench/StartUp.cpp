// links: Scripts
// The game's start-up inside the process on the headless backend: from an empty engine to the
// first drawn frame of the main menu ("Splash" built and started, "Main" built and drawn), the database opened in a fresh data folder each time. The transition's cover takes
// no time at start and its uncover comes after this frame, so neither is measured.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "Assets/Scenes/Scenes.h"
#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Base/Debug.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Files/DataFolder.h"

namespace {

void BM_SplashToMainFirstFrame(benchmark::State& state) {
    Platform::Debug::SetEchoToStderr(false);
    auto folder = std::filesystem::temp_directory_path() / ("tovik-bench-startup-" + std::to_string(::getpid()));
    Platform::Files::SetDataFolder(folder);
    Platform::Headless::HeadlessBackend backend;
    backend.SetScreenSize({1080, 1920});
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        Assets::Scenes::RegisterScenes();  // every shutdown clears them, as it does for a process
        state.ResumeTiming();
        Platform::Engine::Start(backend);
        Platform::SceneManager::LoadSceneAsync("Splash");
        int frames = 0;
        while (Platform::SceneManager::ActiveSceneName() != "Main" && frames < 10) {
            Platform::Engine::Frame();  // Splash's start-up states, then "Main" built and drawn
            ++frames;
        }
        state.counters["frames"] = frames;
        state.PauseTiming();
        Platform::Engine::Shutdown();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SplashToMainFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
