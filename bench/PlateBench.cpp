// links: Cores
// A swipe with its recorded turn on a typical level and on a stress board; undo and redo deep in a history.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <random>

#include "Cores/Models/Game.h"
#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "Platform/Base/Debug.h"

using namespace Cores::Models;

namespace {

constexpr Int2 kDirections[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

struct Level {
    int width;
    int height;
    int groups;       // groups of Plibs to place
    int groupSize;    // at most this many Plibs in a group
    int knives;
    unsigned seed;
};

// Floors with horizontal and vertical slip lanes, a few blocks, knives, and groups of glued Plibs.
std::shared_ptr<IPlate> Build(const Level& level) {
    std::mt19937 rng(level.seed);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    auto plate = Plate::Blank(level.width, level.height);
    for (int y = 0; y < level.height; ++y)
        if (y % 4 == 1)
            for (int x = 1; x < level.width - 1; ++x) plate->InsertGround(x, y, Floor::HSlip());
    for (int x = 0; x < level.width; ++x)
        if (x % 5 == 2)
            for (int y = 0; y < level.height; ++y) plate->InsertGround(x, y, Floor::VSlip());
    for (int i = 0; i < level.width * level.height / 25; ++i) plate->InsertGround(pick(level.width), pick(level.height), Floor::Slip());
    for (int i = 0; i < level.width * level.height / 30; ++i) plate->InsertGround(pick(level.width), pick(level.height), Block::Create());
    for (int i = 0; i < level.knives; ++i) {
        int gx = pick(2 * level.width + 1), gy = pick(2 * level.height + 1);
        if (gx % 2 == 1 && gy % 2 == 1) ++gx;
        if (gx % 2 == 0 && gy % 2 == 0) plate->InsertGap(gx, gy, Needle::Normal());
        else plate->InsertGap(gx, gy, Blade::Normal());
    }
    int placed = 0;
    for (int attempt = 0; placed < level.groups && attempt < level.groups * 20; ++attempt) {
        Int2 p{pick(level.width), pick(level.height)};
        auto fruit = EFruit(placed % 7);
        bool asleep = placed % 4 == 3;
        int size = 1 + pick(level.groupSize);
        bool ok = true;
        for (int k = 0; k < size && ok; ++k) {
            Int2 c = p + Int2{k, 0};
            ok = plate->ContainsTile(c.x, c.y) && !plate->HasPlib(c.x, c.y) &&
                 !dynamic_cast<IBlock*>(plate->GetGround(c.x, c.y).get());
            // Keep groups of one fruit apart so that they start as separate groups.
            for (Int2 d : kDirections)
                if (auto& n = plate->GetPlib(c.x + d.x, c.y + d.y); ok && n && n->Fruit() == fruit) ok = false;
        }
        if (!ok) continue;
        for (int k = 0; k < size; ++k)
            plate->InsertPlib(p.x + k, p.y, asleep ? Plib::Sleep(fruit) : Plib::Normal(fruit));
        ++placed;
    }
    return plate;
}

const Level kTypical{8, 12, 12, 3, 6, 7};
const Level kStress{32, 32, 55, 13, 60, 11};

std::unique_ptr<Game> Start(const Level& level) {
    auto game = std::make_unique<Game>([](const std::string&, bool) { return nullptr; }, nullptr);
    auto plate = Build(level);
    plate->Record();
    game->EnterPlate(plate);
    return game;
}

void SwipeAndRecord(benchmark::State& state, const Level& level) {
    Platform::Debug::SetEchoToStderr(false);
    auto game = Start(level);
    std::size_t plibs = 0;
    for (auto& p : *game->ActivePlate()->Plibs()) plibs += p != nullptr;
    std::size_t i = 0;
    std::size_t moved = 0;
    for (auto _ : state) {
        if (++i % 400 == 0) {  // keep the history from growing without bound
            state.PauseTiming();
            game = Start(level);
            state.ResumeTiming();
        }
        moved += game->Swipe(kDirections[i % 4]);
    }
    state.counters["plibs"] = double(plibs);
    state.counters["groups"] = double(Ware::CollagesOf(*Build(level)->Plibs()).size());
    state.counters["moved%"] = 100.0 * double(moved) / double(i);
}

void TypicalSwipe(benchmark::State& state) { SwipeAndRecord(state, kTypical); }
void StressSwipe(benchmark::State& state) { SwipeAndRecord(state, kStress); }

void StressUndoRedo(benchmark::State& state) {
    Platform::Debug::SetEchoToStderr(false);
    auto before = mallinfo2().uordblks;
    auto game = Start(kStress);
    auto built = mallinfo2().uordblks;
    int turns = 0;
    for (int i = 0; turns < 500 && i < 5000; ++i) turns += game->Swipe(kDirections[i % 4]);
    auto played = mallinfo2().uordblks;
    for (auto _ : state) {
        game->Undo();
        game->Redo();
    }
    state.counters["turns"] = turns;
    state.counters["board_KiB"] = double(built - before) / 1024.0;
    state.counters["KiB_per_turn"] = double(played - built) / 1024.0 / turns;
}

}  // namespace

BENCHMARK(TypicalSwipe)->Unit(benchmark::kMicrosecond)->Iterations(4000);  // ten games of 400 swipes
BENCHMARK(StressSwipe)->Unit(benchmark::kMicrosecond)->Iterations(1200);  // three games of 400 swipes
BENCHMARK(StressUndoRedo)->Unit(benchmark::kMicrosecond);
