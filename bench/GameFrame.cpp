// links: Scripts
// A frame of the real scene "Game" while the Plibs of a typical 8 x 12 board slide: the engine's
// frame (input, controller, views, UI) and its draw list rasterised by SDL's software renderer
// at 540 x 960, keys swiping left and right as soon as the controller is idle again.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Assets/Scenes/Scenes.h"
#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Base/Debug.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Files/DataFolder.h"
#include "Platform/Render/DrawListRenderer.h"
#include "Platform/Render/SceneWalk.h"
#include "Scripts/App.h"
#include "Scripts/Scenes/Games/GameCtlr.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "Storages/Repositories/StoryRepository.h"
#include "TovikTransitions/SceneChanger.h"

namespace {

using namespace Cores::Models;

constexpr Int2 Screen{540, 960};

// Every row a pair of glued Plibs on horizontal slip floor, a land at the far side.
std::string TypicalBoardSketch() {
    auto plate = Plate::Empty(8, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 8; ++x) plate->InsertGround(x, y, Floor::HSlip());
    for (int y = 0; y < 12; ++y) {
        auto fruit = EFruit(y % 7);
        for (int x = 0; x < 2; ++x) plate->InsertPlib(x, y, Plib::Normal(fruit));
        plate->InsertLand(7 - y % 3, y, Land::Normal(EFruit((y + 3) % 7)));
    }
    return Storages::Repositories::Sketches::SketchEx::ToSketch(*plate);
}

std::shared_ptr<Scenes::Games::GameCtlr> Ctlr() {
    std::shared_ptr<Scenes::Games::GameCtlr> found;
    Platform::Render::WalkActiveComponents([&](Platform::Component& component) {
        if (auto* ctlr = dynamic_cast<Scenes::Games::GameCtlr*>(&component))
            found = std::static_pointer_cast<Scenes::Games::GameCtlr>(ctlr->shared_from_this());
    });
    return found;
}

void BM_GameSceneSlidingFrame(benchmark::State& state) {
    Platform::Debug::SetEchoToStderr(false);
    auto folder = std::filesystem::temp_directory_path() / ("tovik-bench-game-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Stories" / "bench");
    std::ofstream(folder / "Stories" / "bench" / "board.txt") << TypicalBoardSketch();
    Platform::Files::SetDataFolder(folder);

    Platform::Headless::HeadlessBackend backend;
    backend.SetScreenSize(Screen);
    backend.SetFrameDelta(1.0 / 120);
    Platform::Engine::Start(backend);
    Assets::Scenes::RegisterScenes();
    Platform::SceneManager::LoadSceneAsync("Main");
    Platform::Engine::Frame();
    App::Instance()->SetGameArchive({"bench", {"board"}});
    App::Instance()->PassStory = Storages::Repositories::StoryRepository::LoadStory("bench");
    Platform::Forget(TovikTransitions::SceneChanger::LoadScene("Game"));
    std::shared_ptr<Scenes::Games::GameCtlr> ctlr;
    for (int frame = 0; frame < 600 && !(ctlr && ctlr->Idle()); ++frame) {
        Platform::Engine::Frame();
        if (!ctlr) ctlr = Ctlr();
    }
    if (!ctlr) state.SkipWithError("The game scene did not open.");

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Screen.x, Screen.y, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        Platform::Render::DrawListRenderer drawer(renderer);
        bool right = true;
        int swipes = 0;
        for (auto _ : state) {
            if (ctlr && ctlr->Idle()) {
                const char* key = right ? "d" : "a";
                backend.Inject({Platform::InputEvent::EType::KeyDown, key, false, {}, -1});
                backend.Inject({Platform::InputEvent::EType::KeyUp, key, false, {}, -1});
                right = !right;
                ++swipes;
            }
            Platform::Engine::Frame();
            drawer.Draw(backend.drawList(), {1, 1, 1, 1});
        }
        state.counters["swipes"] = swipes;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    ctlr.reset();
    Platform::Engine::Shutdown();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GameSceneSlidingFrame)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
