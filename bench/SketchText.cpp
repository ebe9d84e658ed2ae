// links: Storages
// Reading and writing a 64 by 64 level of every piece kind; reading boards with a Plib on every tile.

#include <benchmark/benchmark.h>

#include <random>

#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "Platform/Base/Debug.h"
#include "Storages/Repositories/Sketches/SketchEx.h"

namespace {

using namespace Cores::Models;
using Storages::Repositories::Sketches::SketchEx;

// Grounds, lands and teleports on every kind of tile, knives on a tenth of the gaps,
// and a Plib on every plibEvery-th tile.
std::shared_ptr<IPlate> Level(int plibEvery) {
    std::mt19937 random(7);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto plate = Plate::Blank(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            switch (pick(8)) {
                case 0: plate->InsertGround(x, y, Floor::Slip()); break;
                case 1: plate->InsertGround(x, y, Block::Create()); break;
                case 2: plate->InsertGround(x, y, CountdownBlock::Create(pick(9))); break;
                case 3: plate->InsertGround(x, y, Floor::HSlip()); break;
                default: break;
            }
            if (pick(10) == 0) plate->InsertLand(x, y, Land::Normal(static_cast<EFruit>(pick(7))));
            if (pick(50) == 0) plate->InsertProp(x, y, Teleport::Create("c" + std::to_string(pick(9))));
            if ((y * 64 + x) % plibEvery == 0) {
                auto fruit = static_cast<EFruit>(pick(7));
                plate->InsertPlib(x, y, pick(2) ? Plib::Sleep(fruit) : Plib::Normal(fruit));
            }
        }
    }
    Int2 gaps = plate->GapSize();
    for (int y = 0; y < gaps.y; ++y) {
        for (int x = 0; x < gaps.x; ++x) {
            if (!plate->IsGap(x, y) || pick(10) != 0) continue;
            if (plate->IsApexGap(x, y)) plate->InsertGap(x, y, Needle::Normal());
            else plate->InsertGap(x, y, Blade::Normal());
        }
    }
    return plate;
}

void BM_WriteSketch(benchmark::State& state) {
    auto plate = Level(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(SketchEx::ToSketch(*plate));
}
BENCHMARK(BM_WriteSketch)->ArgName("plibEvery")->Arg(16)->Arg(4)->Unit(benchmark::kMillisecond);

// Reads the text again and again; dropping each board is not timed.
void Read(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        auto plate = SketchEx::ToPlate(text);
        state.PauseTiming();
        plate.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ReadSketch(benchmark::State& state) {
    Platform::Debug::SetEchoToStderr(false);
    Read(state, SketchEx::ToSketch(*Level(static_cast<int>(state.range(0)))));
}
BENCHMARK(BM_ReadSketch)->ArgName("plibEvery")->Arg(16)->Arg(4)->Unit(benchmark::kMillisecond);

// A side by side board with a Plib on every tile, every fourth asleep: of one fruit, each cut
// apart by blades on every edge between two tiles, or of two fruits that glue.
std::string DenseText(int side, bool cut) {
    std::mt19937 random(11);
    auto plate = Plate::Blank(side, side);
    Int2 gaps = plate->GapSize();
    if (cut)
        for (int y = 1; y < gaps.y - 1; ++y)
            for (int x = 1; x < gaps.x - 1; ++x)
                if (plate->IsEdgeGap(x, y)) plate->InsertGap(x, y, Blade::Normal());
    Plate::InsertBatch batch(*plate);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            auto fruit = static_cast<EFruit>(cut ? 0 : random() % 2);
            plate->InsertPlib(x, y, random() % 4 == 0 ? Plib::Sleep(fruit) : Plib::Normal(fruit));
        }
    }
    batch.Close();
    return SketchEx::ToSketch(*plate);
}

void ReadDense(benchmark::State& state, bool cut) {
    Platform::Debug::SetEchoToStderr(false);
    Read(state, DenseText(static_cast<int>(state.range(0)), cut));
}
void BM_ReadDenseCut(benchmark::State& state) { ReadDense(state, true); }
void BM_ReadDenseGlued(benchmark::State& state) { ReadDense(state, false); }
BENCHMARK(BM_ReadDenseCut)->ArgName("side")->Arg(25)->Arg(50)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDenseGlued)->ArgName("side")->Arg(25)->Arg(50)->Arg(128)->Unit(benchmark::kMillisecond);

}  // namespace
