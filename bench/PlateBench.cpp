// links: Cores
// Swipes with their recorded turns, undo and redo deep in a history, and the history's memory per
// turn, on a typical level, a stress board and a big board; undo, redo and memory also with the
// board observed where the game's views observe it.

#include <benchmark/benchmark.h>

#include <optional>
#include <random>
#include <vector>

#include "Cores/Models/Game.h"
#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "Cores/Observers/Registration.h"
#include "LiveBytes.h"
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
const Level kBig{64, 64, 220, 9, 240, 13};

std::unique_ptr<Game> Start(const Level& level) {
    auto game = std::make_unique<Game>([](const std::string&, bool) { return nullptr; }, nullptr);
    auto plate = Build(level);
    plate->Record();
    game->EnterPlate(plate);
    return game;
}

std::size_t PlibCount(IPlate& plate) {
    std::size_t plibs = 0;
    for (auto& p : *plate.Plibs()) plibs += p != nullptr;
    return plibs;
}

// An observer where the game's views observe: the board, its Plibs layer and every Plib. Like every
// observer of a change it is handed the change's snapshots; it keeps none.
class Ears : public Cores::Observers::IObserver<Cores::Recordables::RecordableUpdater>,
             public Cores::Recordables::RecordableUpdater {
public:
    explicit Ears(const std::shared_ptr<IPlate>& plate) {
        using Cores::Observers::Registration;
        mRegistrations.push_back(Registration::Add<RecordableUpdater>(plate, this));
        mRegistrations.push_back(Registration::Add<RecordableUpdater>(plate->Plibs(), this));
        for (auto& plib : *plate->Plibs())
            if (plib) mRegistrations.push_back(Registration::Add<RecordableUpdater>(plib, this));
    }
    RecordableUpdater* Updater() override { return this; }

private:
    std::vector<Cores::Observers::Registration> mRegistrations;
};

void SwipeAndRecord(benchmark::State& state, const Level& level) {
    Platform::Debug::SetEchoToStderr(false);
    auto game = Start(level);
    std::size_t plibs = PlibCount(*game->ActivePlate());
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

void UndoRedo(benchmark::State& state, const Level& level, bool observed) {
    Platform::Debug::SetEchoToStderr(false);
    auto game = Start(level);
    std::optional<Ears> ears;
    if (observed) ears.emplace(game->ActivePlate());
    int turns = 0;
    for (int i = 0; turns < 500 && i < 5000; ++i) turns += game->Swipe(kDirections[i % 4]);
    for (auto _ : state) {
        game->Undo();
        game->Redo();
    }
    state.counters["turns"] = turns;
}

// The heap bytes the history keeps per recorded turn, and the Plibs that moved in a turn.
void HistoryBytes(benchmark::State& state, const Level& level, bool observed) {
    Platform::Debug::SetEchoToStderr(false);
    double bytesPerTurn = 0, movedPerTurn = 0, boardBytes = 0;
    for (auto _ : state) {
        auto before = Bench::gLiveBytes.load();
        auto game = Start(level);
        auto plate = game->ActivePlate();
        std::optional<Ears> ears;
        if (observed) ears.emplace(plate);
        auto built = Bench::gLiveBytes.load();
        int turns = 0;
        std::size_t movedPlibs = 0;
        for (int i = 0; turns < 200 && i < 2000; ++i) {
            std::vector<Int2> was;
            for (auto& p : *plate->Plibs())
                if (p) was.push_back(p->Pos());
            if (!game->Swipe(kDirections[i % 4])) continue;
            ++turns;
            std::size_t k = 0;
            for (auto& p : *plate->Plibs())
                if (p) movedPlibs += k < was.size() && was[k++] != p->Pos();
        }
        auto played = Bench::gLiveBytes.load();
        boardBytes = double(built - before);
        bytesPerTurn = double(played - built) / turns;
        movedPerTurn = double(movedPlibs) / turns;
    }
    state.counters["board_KiB"] = boardBytes / 1024.0;
    state.counters["B_per_turn"] = bytesPerTurn;
    state.counters["moved_per_turn"] = movedPerTurn;
}

}  // namespace

BENCHMARK_CAPTURE(SwipeAndRecord, Typical, kTypical)->Unit(benchmark::kMicrosecond)->Iterations(4000);  // ten games of 400 swipes
BENCHMARK_CAPTURE(SwipeAndRecord, Stress, kStress)->Unit(benchmark::kMicrosecond)->Iterations(1200);  // three games
BENCHMARK_CAPTURE(SwipeAndRecord, Big, kBig)->Unit(benchmark::kMicrosecond)->Iterations(400);  // one game
BENCHMARK_CAPTURE(UndoRedo, Typical, kTypical, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UndoRedo, Stress, kStress, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UndoRedo, TypicalObserved, kTypical, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UndoRedo, StressObserved, kStress, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HistoryBytes, Typical, kTypical, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(HistoryBytes, Stress, kStress, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(HistoryBytes, Big, kBig, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(HistoryBytes, TypicalObserved, kTypical, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(HistoryBytes, StressObserved, kStress, true)->Unit(benchmark::kMillisecond)->Iterations(1);
