// Random boards played through the game with swipes, undos, redos and resets while every Plib, every
// land, the layers and the board are observed: the notices in order, the snapshots they name (their
// cells, states and glue, and which of them are the same object) and the history's answers fold into
// one number taken from the history that stored whole snapshot objects. It changes only when a rule
// about the history does.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Cores/Models/Game.h"
#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/NoticeFold.h"
#include "tests/Support/RandomBoard.h"

using namespace Cores::Models;
using Cores::Recordables::IRecordable;
using TestSupport::ChangeEar;

namespace {

// Folds what a Plib reports into the shared hash. Each kind of notice adds its own small offset to
// the ear's name, so the same cells heard as a move and as a change do not fold alike.
struct PlibEar : Cores::Observers::IObserver<PlibUpdater>, PlibUpdater, ChangeEar {
    using ChangeEar::ChangeEar;
    PlibUpdater* Updater() override { return this; }
    void OnChange(IRecordable* start, IRecordable* end) override {
        Heard(start, end);
        auto& a = dynamic_cast<IPlib&>(*start);
        auto& b = dynamic_cast<IPlib&>(*end);
        fold.Mix(a.Pos()), fold.Mix(b.Pos());
        // Packs both states into one number that keeps their order: 1 then 2 gives 6, 2 then 1
        // gives 9. This stays unambiguous while state values are below 4.
        fold.Mix(std::uint64_t(a.State()) * 4 + std::uint64_t(b.State()));
        fold.Mix(a.Glues()), fold.Mix(b.Glues());
        // Only whether both snapshots name the same group is mixed in; the addresses themselves
        // differ from run to run and would make the hash unstable.
        fold.Mix(a.Graph() == b.Graph());
        fold.Mix(std::uint64_t(a.Fruit()));
    }
    void OnMoved(Cores::Collections::IRinkBase*, Int2 start, Int2 end) override { fold.Mix(name + 1), fold.Mix(start), fold.Mix(end); }
    void OnJoined(Cores::Collections::IGraph*) override { fold.Mix(name + 2); }
    void OnSeparated() override { fold.Mix(name + 3); }
};

struct LandEar : Cores::Observers::IObserver<LandUpdater>, LandUpdater, ChangeEar {
    using ChangeEar::ChangeEar;
    LandUpdater* Updater() override { return this; }
    void OnChange(IRecordable* start, IRecordable* end) override {
        Heard(start, end);
        auto& a = dynamic_cast<ILand&>(*start);
        auto& b = dynamic_cast<ILand&>(*end);
        fold.Mix(a.Pos()), fold.Mix(b.Pos());
        fold.Mix(std::uint64_t(a.State()) * 4 + std::uint64_t(b.State()));
    }
};

// One template serves the Plib, land and ground layers. A snapshot of a different layer type makes
// the reference casts throw std::bad_cast, so it cannot slip into the hash.
template <typename T> struct LayerEar : Cores::Observers::IObserver<Cores::Collections::AreaItemUpdater<T>>,
                                        Cores::Collections::AreaItemUpdater<T>,
                                        ChangeEar {
    using ChangeEar::ChangeEar;
    Cores::Collections::AreaItemUpdater<T>* Updater() override { return this; }
    void OnChange(IRecordable* start, IRecordable* end) override {
        Heard(start, end);
        auto& a = dynamic_cast<Cores::Collections::IArea<T>&>(*start);
        auto& b = dynamic_cast<Cores::Collections::IArea<T>&>(*end);
        fold.Mix(a.Size()), fold.Mix(b.Size());
    }
};

struct BoardEar : Cores::Observers::IObserver<PlateUpdater>, PlateUpdater, ChangeEar {
    using ChangeEar::ChangeEar;
    PlateUpdater* Updater() override { return this; }
    void OnChange(IRecordable* start, IRecordable* end) override {
        Heard(start, end);
        // The same packing as for the pieces, but with a factor of 2, so it is unambiguous only
        // for state values 0 and 1.
        fold.Mix(std::uint64_t(dynamic_cast<IPlate&>(*start).State()) * 2 + std::uint64_t(dynamic_cast<IPlate&>(*end).State()));
    }
    void OnFling(const std::shared_ptr<PlateFlingOperate>&) override { fold.Mix(name + 1); }
    void OnCompleted(const std::shared_ptr<PlateCompletedOperate>&) override { fold.Mix(name + 2); }
};

}  // namespace

TEST(HistoryNotices, KeepTheirOrderAndSnapshotsThroughUndoRedoAndReset) {
    TestSupport::LogCapture quiet;
    std::mt19937 rng(777);
    // The standard fixes the numbers mt19937 yields, but not those of its distributions, so a
    // plain remainder keeps the boards the same on every library. Boards and commands share this
    // generator: one draw more or less shifts everything after it.
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const Int2 directions[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    TestSupport::NoticeFold fold;
    for (int trial = 0; trial < 100; ++trial) {
        auto built = TestSupport::MakeRandomBoard(rng, {3, 6, 10, 6, 2});
        auto plate = built.plate;
        // No chapter can be loaded, so the plate stays the only one on the stack and there is
        // never one beneath to bind again; the empty bind callback is thus not called.
        Game game([](const std::string&, bool) { return nullptr; }, nullptr);
        plate->Record();
        game.EnterPlate(plate);
        std::vector<std::unique_ptr<PlibEar>> plibEars;
        std::vector<std::unique_ptr<LandEar>> landEars;
        for (auto& plib : built.plibs) {
            // Names go up in tens, 10 for the first Plib and 20 for the second, leaving room for
            // the offsets 1 to 3. Lands start at 100000, the layers use 7 to 9 and the board 3 to
            // 5, so the names stay apart. The ears live on the heap because observers are raw
            // pointers and the vector moves its elements as it grows.
            plibEars.push_back(std::make_unique<PlibEar>(fold, 10 * (plibEars.size() + 1)));
            plib->AddObserver(plibEars.back().get());
        }
        for (auto& land : built.lands) {
            landEars.push_back(std::make_unique<LandEar>(fold, 100000 + 10 * landEars.size()));
            land->AddObserver(landEars.back().get());
        }
        LayerEar<IPlib> plibsEar(fold, 7);
        LayerEar<ILand> landsEar(fold, 8);
        LayerEar<IGround> groundsEar(fold, 9);
        BoardEar board(fold, 3);
        plate->Plibs()->AddObserver(&plibsEar);
        plate->Lands()->AddObserver(&landsEar);
        plate->Grounds()->AddObserver(&groundsEar);
        plate->AddObserver(&board);
        // Completing the board empties the stack, so a trial may end before its 40 steps.
        for (int step = 0; step < 40 && game.ActivePlate(); ++step) {
            // The three answers become the bits of one number: undoable and resetable but not
            // redoable gives 1 + 4 = 5.
            fold.Mix(plate->Undoable() + 2 * plate->Redoable() + 4 * plate->Resetable());
            // Out of eight draws, four swipe, two undo, one redoes and one resets, so histories
            // grow but are often cut back and replayed.
            switch (pick(8)) {
                case 0: case 1: case 2: case 3: fold.Mix(game.Swipe(directions[pick(4)])); break;
                case 4: case 5: game.Undo(); break;
                case 6: game.Redo(); break;
                default: game.Reset(); break;
            }
        }
        // The ears were declared after the board and die first, so each one has to be taken off
        // before the trial ends.
        for (std::size_t i = 0; i < built.plibs.size(); ++i) built.plibs[i]->RemoveObserver(plibEars[i].get());
        for (std::size_t i = 0; i < built.lands.size(); ++i) built.lands[i]->RemoveObserver(landEars[i].get());
        plate->Plibs()->RemoveObserver(&plibsEar);
        plate->Lands()->RemoveObserver(&landsEar);
        plate->Grounds()->RemoveObserver(&groundsEar);
        plate->RemoveObserver(&board);
    }
    // The fold runs on through all trials, so a mismatch does not tell which one differs; printing
    // the hash after each trial on both sides narrows it down.
    EXPECT_EQ(fold.hash, 6727185252940006322u);
}
