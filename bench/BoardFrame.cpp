// links: Scripts
// The board on screen: whole frames while every Plib of a board slides (engine, views, draw list
// and the software raster at 540 x 960), on a typical 8 x 12 board and on the 32 x 32 stress board
// with about 300 Plibs, and the board view's LoadData of both without its tween waits.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "Assets/Scenes/Board.h"
#include "Assets/Scenes/Persistent.h"
#include "Assets/Scenes/Scenes.h"
#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/DrawListRenderer.h"
#include "Platform/Sql/Connection.h"
#include "Platform/Tweens/Tween.h"
#include "Scripts/Scenes/Games/Collections/PlateView.h"
#include "Scripts/Scenes/Games/Collections/PlibsView.h"
#include "SlidingBoard.h"
#include "Storages/Repositories/Databases/DatabaseClient.h"

namespace {

using namespace Cores::Models;
using Platform::GameObject;

constexpr Int2 Screen{540, 960};
constexpr double FrameDelta = 1.0 / 120;

// The sliding board with a few knives and a teleport on the right half.
std::shared_ptr<IPlate> SlidingBoard(int width, int height, int perRow) {
    auto plate = Bench::SlidingPlate(width, height, perRow);
    // a knife along the top of every fourth row keeps the rows' groups apart anyway
    for (int y = 3; y < height - 1; y += 4) {
        Int2 edge{2 * (width - 2) + 1, 2 * y + 2};
        plate->InsertGap(edge.x, edge.y, Blade::Normal());
    }
    plate->InsertProp(width - 1, height - 1, Teleport::Create("t1"));
    plate->Story("bench");
    plate->Chapter("board");
    plate->Record();
    return plate;
}

struct Session {
    Platform::Headless::HeadlessBackend backend;
    std::shared_ptr<Scenes::Games::Collections::PlateView> view;

    Session() {
        Platform::Engine::Start(backend);
        backend.SetScreenSize(Screen);
        backend.SetFrameDelta(FrameDelta);
        Storages::Repositories::Databases::DatabaseClient::Init(
            std::make_shared<Platform::Sql::Connection>(std::string(Platform::Sql::Connection::InMemory)));
        Assets::Scenes::RegisterScenes();
        Assets::Scenes::AddAudioManager();
        auto camera = GameObject::Create("Main Camera")->AddComponent<Platform::Render::Camera>();
        view = Assets::Scenes::AddPlateView(nullptr, *camera);
        Platform::Engine::Frame();
    }
    ~Session() { Platform::Engine::Shutdown(); }

    void Load(const std::shared_ptr<IPlate>& plate) {
        auto load = view->LoadData(plate);
        while (!load.IsCompleted()) Platform::Engine::Frame();
    }
};

// Counts the Plibs layer's finished changes.
struct Settled : Cores::Observers::IObserver<Scenes::Commons::Components::DataViewUpdater>,
                 Scenes::Commons::Components::DataViewUpdater {
    DataViewUpdater* Updater() override { return this; }
    void OnChangeStart(Scenes::Commons::Components::IDataView*) override { changing = true; }
    void OnChangeEnd(Scenes::Commons::Components::IDataView*) override { changing = false; }
    bool changing = false;
};

// The board's frames as the player sees them, swiping left and right as soon as the Plibs have
// settled: the engine's frame, then its draw list rasterised by SDL's software renderer, kept from
// frame to frame as a window's renderer is.
void SlidingFrames(benchmark::State& state, int width, int height, int perRow) {
    Session session;
    auto plate = SlidingBoard(width, height, perRow);
    session.Load(plate);
    auto plibs = session.view->plibsView.Get();
    if (!plibs) return state.SkipWithError("The board view has no Plibs layer.");
    Settled settled;
    plibs->AddObserver(&settled);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Screen.x, Screen.y, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Int2 direction{1, 0};
    int swipes = 0;

    {
        Platform::Render::DrawListRenderer drawer(renderer);
        for (auto _ : state) {
            if (!settled.changing) {
                if (!plate->Swipe(direction)) direction = -direction;
                else {
                    plate->Record();
                    ++swipes;
                }
            }
            Platform::Engine::Frame();
            drawer.Draw(session.backend.drawList(), {1, 1, 1, 1});
        }
    }
    plibs->RemoveObserver(&settled);
    int count = 0;
    for (const auto& plib : *plate->Plibs()) count += plib ? 1 : 0;
    state.counters["Plibs"] = count;
    state.counters["swipes"] = swipes;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void TypicalBoardSliding(benchmark::State& state) { SlidingFrames(state, 8, 12, 2); }
void StressBoardSliding(benchmark::State& state) { SlidingFrames(state, 32, 32, 9); }
BENCHMARK(TypicalBoardSliding)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(StressBoardSliding)->Unit(benchmark::kMillisecond)->Iterations(600);

// PlateView.LoadData without its waits for the camera, background and mask tweens (all of zero
// length here): the time of the call, plus the time its continuation takes in the frame in which
// those tweens finish, between a probe tween made before the load and one made after it.
void LoadBoard(benchmark::State& state, int width, int height, int perRow) {
    Session session;
    session.view->backgroundResizeDuration = 0;
    session.view->cameraCtlr->duration = 0;
    auto plate = SlidingBoard(width, height, perRow);
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        Clock::time_point before, after;
        auto first = Platform::Tween::Create(0, [&](float) { before = Clock::now(); });
        auto start = Clock::now();
        auto load = session.view->LoadData(plate);
        auto called = Clock::now();
        auto last = Platform::Tween::Create(0, [&](float) { after = Clock::now(); });
        while (!load.IsCompleted()) Platform::Engine::Frame();
        state.SetIterationTime(std::chrono::duration<double>((called - start) + (after - before)).count());
        auto unload = session.view->UnloadData();
        benchmark::DoNotOptimize(unload.IsCompleted());
        Platform::Engine::Frame();  // frees the deleted piece views
    }
}

void TypicalBoardLoad(benchmark::State& state) { LoadBoard(state, 8, 12, 2); }
void StressBoardLoad(benchmark::State& state) { LoadBoard(state, 32, 32, 9); }
BENCHMARK(TypicalBoardLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);
BENCHMARK(StressBoardLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);

}  // namespace
