// links: Storages
// Reading and writing a 64 by 64 level of every piece kind; reading boards with a Plib on every tile;
// reading texts of the largest size the reader takes, in the shapes that cost it most.

#include <benchmark/benchmark.h>

#include <random>

#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "Platform/Base/Debug.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "TovikCores/Tools/Errors.h"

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

// The unit again and again, as often as fits in the given bytes.
std::string Repeat(std::string_view unit, std::size_t bytes) {
    std::string text;
    for (std::size_t i = unit.size(); i <= bytes; i += unit.size()) text += unit;
    return text;
}

// Keys of every tile layer, grounds first: each Plib and land key comes after a long run of keys
// of other layers (the shape a reader that looks back along the line for an earlier key of the
// same layer is slowest on).
std::string GroundsFirst(std::size_t keys) { return Repeat("#", keys / 3) + Repeat("A", keys / 3) + Repeat("a", keys / 3); }

// One tile, an 'R' whose refer line holds the content and the side lines it takes.
std::string OneRefer(const std::string& content, const std::string& lines) {
    return "...\n.R.\n...\nR " + content + "\n" + lines;
}

// Keys that each take one side line: as many of both as fit in the given bytes.
std::string KeysWithLines(std::string_view key, std::string_view line, std::size_t bytes) {
    std::size_t keys = bytes / (key.size() + line.size());
    return OneRefer(Repeat(key, keys * key.size()), Repeat(line, keys * line.size()));
}

// The largest board, every tile an 'R' with the same refer line.
std::string ReferBoard(const std::string& content) {
    std::string dots(257, '.');
    std::string refers = dots;
    for (std::size_t x = 1; x < refers.size(); x += 2) refers[x] = 'R';
    std::string text = dots + "\n";
    for (int y = 0; y < 128; ++y) text += refers + "\n" + dots + "\n";
    std::string line = "R " + content + "\n";
    std::size_t tiles = 128 * 128;
    text.reserve(text.size() + tiles * line.size());
    for (std::size_t i = 0; i < tiles; ++i) text += line;
    return text;
}

// Texts of about the largest size the reader takes (at most), each in one shape of its own.
std::string WorstText(int shape) {
    std::size_t bytes = Storages::Repositories::Sketches::SketchLimits::MaxTextBytes;
    std::size_t keys = bytes - 16;
    std::size_t share = (bytes - ReferBoard("").size()) / (128 * 128) - 3;  // keys of each refer line
    switch (shape) {
        case 0: return OneRefer(GroundsFirst(keys), "");                // Plibs and lands after grounds
        case 1: return OneRefer(Repeat("Aa#+-0|", keys), "");           // every key of every layer
        case 2: return KeysWithLines("Y", "Y SA\n", keys);               // sleeping Plibs
        case 3: return KeysWithLines("T", "T c\n", keys);                // teleports
        case 4: return OneRefer(Repeat("T", keys), "");                 // teleports without lines
        case 5: return KeysWithLines("W", "W 7\n", keys);                // countdown blocks with counts
        case 6: return ReferBoard(GroundsFirst(share));                // long refer lines on every tile
        case 7: return ReferBoard("Aa");                               // one glued group of Plibs, one of lands
        case 8: return "...\n.0.\n...\n" + Repeat("Q a hint\n", keys);  // side lines no cell takes
        case 9: return Repeat(".\n", bytes);                            // one-character rows (refused)
        case 10: return Repeat("\u00E9", bytes);                         // one row of two-byte characters (refused)
        default: return {};
    }
}

// Reads a text of the reader's largest size in each costly shape; a refused text counts as read
// once the error is raised.
void BM_ReadWorstCase(benchmark::State& state) {
    Platform::Debug::SetEchoToStderr(false);
    std::string text = WorstText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::shared_ptr<IPlate> plate;
        try {
            plate = SketchEx::ToPlate(text);
        } catch (const TovikCores::Tools::Error&) {
        }
        state.PauseTiming();
        plate.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadWorstCase)->ArgName("shape")->DenseRange(0, 10)->Unit(benchmark::kMillisecond);

}  // namespace
