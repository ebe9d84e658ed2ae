// Random boards swiped and recorded with every Plib, the Plibs layer and the board observed: the
// notices, in order, fold into one number taken from the engine before its swipe and record fast
// paths. It changes only when a rule about notices does.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/RandomBoard.h"

using namespace Cores::Models;

namespace {

// The fold depends on order because the old hash is multiplied before the new value is mixed in.
// From 0, mixing 4 and then 5 gives 4000009, while 5 and then 4 gives 5000011. The unsigned
// product wraps on overflow, so long runs stay well defined.
struct Notices {
    std::uint64_t hash = 0;
    void Mix(std::uint64_t v) { hash = hash * 1000003u ^ v; }
    // The 1000 keeps a direction with a negative part above zero before the cast: (0, -1) gives
    // 999 and (-1, 0) gives 869.
    void Mix(Int2 p) { Mix(std::uint64_t(p.x * 131 + p.y + 1000)); }
};

// Each code is the name times ten plus a kind from 1 to 3. Plib 0 uses 1 to 3 and Plib 1 uses 11
// to 13, so none of them meets the codes 4 to 7 of the layer and the board.
struct PlibEar : Cores::Observers::IObserver<PlibUpdater>, PlibUpdater {
    PlibEar(Notices& out, std::uint64_t id) : notices(out), name(id) {}
    PlibUpdater* Updater() override { return this; }
    void OnMoved(Cores::Collections::IRinkBase*, Int2 start, Int2 end) override {
        notices.Mix(name * 10 + 1), notices.Mix(start), notices.Mix(end);
    }
    // The slides are mixed in list order, so a fling that lists the same slides in another order
    // changes the hash too.
    void OnFlung(const std::shared_ptr<Cores::StateMachines::IOperate>& operate) override {
        auto& fling = dynamic_cast<Plib::FlingOperate&>(*operate);
        notices.Mix(name * 10 + 2), notices.Mix(fling.Direction);
        for (auto& slide : fling.SlideOperates) notices.Mix(slide->Direction), notices.Mix(slide->Backup->Pos());
    }
    void OnChange(Cores::Recordables::IRecordable* start, Cores::Recordables::IRecordable* end) override {
        notices.Mix(name * 10 + 3);
        notices.Mix(dynamic_cast<Plib&>(*start).Pos()), notices.Mix(dynamic_cast<Plib&>(*end).Pos());
    }
    Notices& notices;
    std::uint64_t name;
};

struct LayerEar : Cores::Observers::IObserver<Cores::Collections::RinkItemUpdater<IPlib>>,
                  Cores::Collections::RinkItemUpdater<IPlib> {
    explicit LayerEar(Notices& out) : notices(out) {}
    Cores::Collections::RinkItemUpdater<IPlib>* Updater() override { return this; }
    void OnMoveItem(Int2 start, Int2 end, const std::shared_ptr<IPlib>&) override {
        notices.Mix(4), notices.Mix(start), notices.Mix(end);
    }
    void OnChange(Cores::Recordables::IRecordable*, Cores::Recordables::IRecordable*) override { notices.Mix(5); }
    Notices& notices;
};

struct BoardEar : Cores::Observers::IObserver<PlateUpdater>, PlateUpdater {
    explicit BoardEar(Notices& out) : notices(out) {}
    PlateUpdater* Updater() override { return this; }
    void OnFling(const std::shared_ptr<PlateFlingOperate>&) override { notices.Mix(6); }
    void OnChange(Cores::Recordables::IRecordable*, Cores::Recordables::IRecordable*) override { notices.Mix(7); }
    Notices& notices;
};

}  // namespace

TEST(SwipeNotices, KeepTheirOrderAndCountThroughSwipesAndRecords) {
    TestSupport::LogCapture quiet;
    std::mt19937 rng(1234);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const Int2 directions[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    Notices notices;
    for (int trial = 0; trial < 120; ++trial) {
        auto built = TestSupport::MakeRandomBoard(rng, {4, 7, 10, 8, 2});
        auto& plate = built.plate;
        auto& plibs = built.plibs;
        plate->Record();  // the first turn has no turn before it to name
        std::vector<std::unique_ptr<PlibEar>> ears;
        for (auto& plib : plibs) {
            // The size is read before the push, so a name equals the index of its Plib. The ears
            // sit behind unique_ptr because the vector may move its elements as it grows, while
            // the Plib is given the raw address.
            ears.push_back(std::make_unique<PlibEar>(notices, ears.size()));
            plib->AddObserver(ears.back().get());
        }
        LayerEar layer(notices);
        BoardEar board(notices);
        plate->Plibs()->AddObserver(&layer);
        plate->AddObserver(&board);
        for (int s = 0; s < 14 && plate->State() == IPlate::EState::Active; ++s) {
            // The notices of the swipe are mixed while it runs, its result after them. A swipe
            // that returns false still mixes a 0, which multiplies the hash.
            notices.Mix(plate->Swipe(directions[pick(4)]));
            plate->Record();
        }
        // The ears die with this iteration, before the board does, so they are taken off while
        // both still exist.
        for (std::size_t i = 0; i < plibs.size(); ++i) plibs[i]->RemoveObserver(ears[i].get());
        plate->Plibs()->RemoveObserver(&layer);
        plate->RemoveObserver(&board);
    }
    // One hash and one generator run through all the trials: an extra random draw in the board
    // builder shifts every later board and so this number.
    EXPECT_EQ(notices.hash, 17175388837579701601u);
}
