// links: Storages
// Reading and writing a 64 by 64 level of every piece kind.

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

void BM_ReadSketch(benchmark::State& state) {
    Platform::Debug::SetEchoToStderr(false);
    std::string text = SketchEx::ToSketch(*Level(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(SketchEx::ToPlate(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadSketch)->ArgName("plibEvery")->Arg(16)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
