// links: Scripts
// The memory the played game keeps per swipe: the real scene "Game" with its board, layer and Plib
// views bound, swiped left and right by keys as soon as the controller is idle again, on a typical
// 8 x 12 board (24 Plibs) and on a 32 x 32 stress board (288 Plibs); beside it the same swipes on
// the same board in the model alone. Heap bytes are the live bytes of this program's own operator
// new and delete; the resident set is read from /proc/self/statm.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "Cores/Models/Game.h"
#include "Cores/Recordables/RecordableObject.h"
#include "GameScene.h"
#include "LiveBytes.h"
#include "SlidingBoard.h"
#include "Storages/Repositories/Sketches/SketchEx.h"

namespace {

using Storages::Repositories::Sketches::SketchEx;

double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0;
    statm >> size >> resident;
    return resident * double(::sysconf(_SC_PAGESIZE));
}

void PlayedSwipes(benchmark::State& state, int width, int height, int perRow, int swipes) {
    for (auto _ : state) {
        Bench::GameScene scene(SketchEx::ToSketch(*Bench::SlidingPlate(width, height, perRow)));
        if (!scene.ctlr) return state.SkipWithError("The game scene did not open.");
        auto plate = scene.ctlr->plateView->Data();
        auto turn = [&] { return dynamic_cast<Cores::Recordables::RecordableObject&>(*plate).GetHistory()->Turn(); };
        bool right = true;
        long frames = 0;
        // One swipe, and the frames until the controller takes the next command.
        auto swipe = [&] {
            scene.Key(right ? "d" : "a");
            right = !right;
            int frame = 0;
            do {
                Platform::Engine::Frame();
            } while (++frame < 2000 && !scene.ctlr->Idle());
            frames += frame;
        };
        // The first swipes make what stays however long the play: the Plib views' materials, the
        // snapshots of the latest notices.
        for (int i = 0; i < 4; ++i) swipe();
        int firstTurn = turn();
        auto heap = Bench::gLiveBytes.load();
        double resident = ResidentBytes();
        frames = 0;
        for (int i = 0; i < swipes; ++i) swipe();
        if (turn() - firstTurn != swipes) return state.SkipWithError("A swipe moved nothing.");
        state.counters["B_per_swipe"] = double(Bench::gLiveBytes.load() - heap) / swipes;
        state.counters["RSS_MiB_growth"] = (ResidentBytes() - resident) / (1024.0 * 1024.0);
        state.counters["RSS_MiB"] = ResidentBytes() / (1024.0 * 1024.0);
        state.counters["frames_per_swipe"] = double(frames) / swipes;
    }
}

// The same board and swipes through the model's game alone, without views.
void ModelSwipes(benchmark::State& state, int width, int height, int perRow, int swipes) {
    Platform::Debug::SetEchoToStderr(false);
    for (auto _ : state) {
        Cores::Models::Game game([](const std::string&, bool) { return nullptr; }, nullptr);
        // read from its sketch, as the game reads it
        auto plate = SketchEx::ToPlate(SketchEx::ToSketch(*Bench::SlidingPlate(width, height, perRow)));
        plate->Record();
        game.EnterPlate(plate);
        int moved = 0;
        auto swipe = [&](int i) { moved += game.Swipe({i % 2 ? -1 : 1, 0}); };
        for (int i = 0; i < 4; ++i) swipe(i);
        auto heap = Bench::gLiveBytes.load();
        moved = 0;
        for (int i = 0; i < swipes; ++i) swipe(i);
        if (moved != swipes) return state.SkipWithError("A swipe moved nothing.");
        state.counters["B_per_swipe"] = double(Bench::gLiveBytes.load() - heap) / swipes;
    }
}

BENCHMARK_CAPTURE(PlayedSwipes, Typical, 8, 12, 2, 2000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(PlayedSwipes, Stress, 32, 32, 9, 2000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(ModelSwipes, Typical, 8, 12, 2, 2000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(ModelSwipes, Stress, 32, 32, 9, 2000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
