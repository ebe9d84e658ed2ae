// links: Scripts
// A frame of the real scene "Game" while the Plibs of a typical 8 x 12 board slide: the engine's
// frame (input, controller, views, UI) and its draw list rasterised by SDL's software renderer
// at 540 x 960, keys swiping left and right as soon as the controller is idle again.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "Platform/Render/DrawListRenderer.h"
#include "GameScene.h"
#include "SlidingBoard.h"
#include "Storages/Repositories/Sketches/SketchEx.h"

namespace {

void BM_GameSceneSlidingFrame(benchmark::State& state) {
    Bench::GameScene scene(Storages::Repositories::Sketches::SketchEx::ToSketch(*Bench::SlidingPlate(8, 12, 2)));
    if (!scene.ctlr) return state.SkipWithError("The game scene did not open.");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        Platform::Render::DrawListRenderer drawer(renderer);
        bool right = true;
        int swipes = 0;
        for (auto _ : state) {
            if (scene.ctlr->Idle()) {
                scene.Key(right ? "d" : "a");
                right = !right;
                ++swipes;
            }
            Platform::Engine::Frame();
            drawer.Draw(scene.backend.drawList(), {1, 1, 1, 1});
        }
        state.counters["swipes"] = swipes;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_GameSceneSlidingFrame)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
