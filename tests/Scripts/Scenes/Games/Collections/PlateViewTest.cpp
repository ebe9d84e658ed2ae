// The board view as the game controller drives it: loading and unloading a plate, its puzzle
// record, and the change postures that pace the next command.

#include "Scripts/Scenes/Games/Collections/PlateView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Time.h"
#include "Scripts/Scenes/Games/Collections/GapsView.h"
#include "Scripts/Scenes/Games/Collections/GroundsView.h"
#include "Scripts/Scenes/Games/Collections/LandsView.h"
#include "Scripts/Scenes/Games/Collections/PropsView.h"
#include "Storages/Repositories/PuzzleRepository.h"
#include "tests/Scripts/Scenes/Games/BoardFixture.h"

namespace {

using namespace Cores::Models;
using namespace Scenes::Games::Collections;
using Storages::Repositories::PuzzleRepository;
using TestSupport::PlateSketch;

// Shared by all traced layers so that their calls appear in one common order; the fixture's
// constructor empties it for each test.
std::vector<std::string> gTrace;

// A layer view that writes when its load and unload begin, with the frame clock.
template <typename TLayer, typename TArea> class Traced : public TLayer {
public:
    explicit Traced(std::string name) : mName(std::move(name)) {}
    Platform::Task<void> LoadData(std::shared_ptr<TArea> area) override {
        gTrace.push_back(mName + " load");
        loadedAt = Platform::Time::time();
        co_await TLayer::LoadData(std::move(area));
    }
    Platform::Task<void> UnloadData() override {
        gTrace.push_back(mName + " unload");
        co_await TLayer::UnloadData();
    }
    // Stays at -1 until a load begins, so a layer that was never loaded fails a check for a
    // minimum time.
    double loadedAt = -1;

private:
    std::string mName;
};

class PlateViewTest : public TestSupport::BoardFixture {
protected:
    explicit PlateViewTest(const std::string& parentScene = "Main") : BoardFixture(parentScene) { gTrace.clear(); }

    // A plate of the story "official", chapter "c1".
    static std::shared_ptr<IPlate> Named(PlateSketch sketch) {
        // Story and chapter are the key under which the board's puzzle record is looked up, so
        // they are set before the plate is recorded and loaded.
        sketch.plate->Story("official");
        sketch.plate->Chapter("c1");
        return sketch.Recorded();
    }
    // Replaces the builder's layer views with traced ones.
    void TraceLayers() {
        // Only the board view's references change; the builder's layers stay in the tree without
        // being loaded. It must run before Load, which goes through these references.
        auto& board = view->gameObject();
        // The layer type cannot be deduced from the name argument, so the calls below have to
        // spell out operator() with its template argument.
        auto add = [&]<typename T>(std::string name) {
            return Platform::GameObject::Create(name, &board)->AddComponent<T>(name);
        };
        // Kept in the fixture under its traced type as well, since the load time is not reachable
        // through the board view's reference.
        grounds = add.operator()<Traced<GroundsView, GroundsArea>>("grounds");
        view->groundsView = grounds;
        view->gapsView = add.operator()<Traced<GapsView, GapsArea>>("gaps");
        view->landsView = add.operator()<Traced<LandsView, LandsArea>>("lands");
        view->propsView = add.operator()<Traced<PropsView, PropsArea>>("props");
        view->plibsView = add.operator()<Traced<PlibsView, PlibsRink>>("plibs");
    }

    std::shared_ptr<Traced<GroundsView, GroundsArea>> grounds;
    TestSupport::ChangeTrace trace;
};

// Runs the same fixture with "Workshop" as the parent scene instead of "Main", the one difference
// that decides whether puzzle records are stored.
class PlateViewUnderWorkshopTest : public PlateViewTest {
protected:
    PlateViewUnderWorkshopTest() : PlateViewTest("Workshop") {}
};

}  // namespace

TEST_F(PlateViewTest, LoadsLayersInOrderAfterTheBoardIsFittedAndUnloadsThemBackwards) {
    TraceLayers();
    trace.Attach(view, "board");
    auto plate = Named(PlateSketch({".....", ".....", ".....", ".....", "....."}));
    Load(plate);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"grounds load", "gaps load", "lands load", "props load", "plibs load"}));
    // This compares the clock reading itself, not the time since the call, so no frames should be
    // run before Load. The 1e-9 allows for rounding in the summed frame times.
    EXPECT_GE(grounds->loadedAt, 0.25 - 1e-9) << "the grounds wait for the background, mask and camera";
    // The background is 0.2 larger than the 5 by 5 board, while the mask is scaled to exactly the
    // board.
    EXPECT_EQ(view->sr->size, Float2(5.2f, 5.2f));
    EXPECT_EQ(view->mask->gameObject().localScale, Float3(5, 5, 1));

    gTrace.clear();
    Unload();
    // The reverse order takes the Plibs away first and the grounds, on which the rest stands,
    // last.
    EXPECT_EQ(gTrace,
              (std::vector<std::string>{"plibs unload", "props unload", "lands unload", "gaps unload", "grounds unload"}));
    EXPECT_EQ(view->propsView->Puzzle(), std::nullopt);
    EXPECT_EQ(view->Data(), nullptr);
    EXPECT_EQ(trace.puzzles, (std::vector<std::string>{"loaded ", "unloaded"}));
    EXPECT_EQ(view->sr->size, Float2(5.2f, 5.2f)) << "the background keeps its size until the next load";
}

TEST_F(PlateViewTest, UnderTheMainMenuAMissingPuzzleRecordIsStored) {
    trace.Attach(view, "board");
    auto plate = Named(PlateSketch({"..."}).Teleport({1, 0}, "c2"));
    Load(plate);
    ASSERT_TRUE(PuzzleRepository::GetPuzzle("official", "c1"));
    EXPECT_EQ(PuzzleRepository::GetPuzzle("official", "c1")->Title, "");
    EXPECT_EQ(view->propsView->Puzzle()->Chapter, "c1") << "the props layer is loaded with it";
    // The teleport's chapter gets a record too, titled with its bare number because the new board
    // record has an empty title.
    EXPECT_EQ(PuzzleRepository::GetPuzzle("official", "c2")->Title, "1");
    EXPECT_EQ(trace.puzzles, (std::vector<std::string>{"loaded "}));

    Unload();
    // Gives the stored record a title between two loads, so the second load shows whether it is
    // read again or overwritten with an empty one.
    PuzzleRepository::SetPuzzle("official", "c1", "4");
    Load(plate);
    EXPECT_EQ(trace.puzzles.back(), "loaded 4") << "an existing record is reported as it is";
}

TEST_F(PlateViewUnderWorkshopTest, ElsewhereNoRecordIsStored) {
    trace.Attach(view, "board");
    Load(Named(PlateSketch({"..."}).Teleport({1, 0}, "c2")));
    // The load is still reported, but with no puzzle, and the props layer therefore stores nothing
    // for the teleport's chapter either.
    EXPECT_EQ(trace.puzzles, (std::vector<std::string>{"loaded none"}));
    EXPECT_FALSE(PuzzleRepository::GetPuzzle("official", "c1"));
    EXPECT_FALSE(PuzzleRepository::GetPuzzle("official", "c2"));
}

TEST_F(PlateViewTest, AnUndoThatMovesNothingStillSoundsAndLastsAFrame) {
    auto plate = Named(PlateSketch({"..."}).Plibs({"..A"}));
    Load(plate);
    trace.Attach(view, "board");
    // The Plib already stands at the right edge, so the swipe returns false. Recording it anyway
    // makes a turn that can be undone without any piece moving.
    ASSERT_FALSE(plate->Swipe({1, 0})) << "nothing moves";
    plate->Record();
    PhysicsSteps(5);
    // Drops whatever the board reported up to here, so the entries that follow belong to the undo
    // alone.
    trace.entries.clear();
    int before = Plays("Slide");
    int frame = Platform::Time::frameCount();
    plate->Undo();
    EXPECT_EQ(trace.What(), (std::vector<std::string>{"board start"})) << "reported inside the undo";
    EXPECT_EQ(Plays("Slide"), before + 1);
    ASSERT_TRUE(FramesUntil([&] { return trace.What().size() == 2; }, 10));
    // The end must come in a later frame than the undo, although there was no movement to wait
    // for.
    EXPECT_GT(Platform::Time::frameCount(), frame);
}

TEST_F(PlateViewTest, ASwipeThatCompletesTheBoardHoldsOnForAQuarterSecond) {
    auto plate = Named(PlateSketch({".."}).Lands({".0"}).Plibs({"A."}));
    Load(plate);
    trace.Attach(view, "board");
    trace.Attach(view->plibsView.Get(), "layer");
    log.Clear();
    // Calls the plate directly instead of the fixture's Swipe, because the completion message has
    // to be read before the turn is recorded. Plib A moves one cell onto its land, which completes
    // the board.
    ASSERT_TRUE(plate->Swipe({1, 0}));
    EXPECT_EQ(log.Messages().back(), "[PlateObserver.OnCompleted] operate:Cores.Models.Plate.CompletedOperate");
    plate->Record();
    double start = -1, end = -1;
    // Start and end are sampled each time the condition is tested, so they are as coarse as a
    // frame. That is why the upper bound below is the 0.25 s hold plus one frame of 0.02 s.
    ASSERT_TRUE(FramesUntil([&] {
        for (const auto& message : log.Messages())
            if (message.ends_with("PlateView Completed Start") && start < 0) start = Platform::Time::time();
        if (trace.What().back() == "board end") end = Platform::Time::time();
        return end >= 0;
    }));
    // Steps are compared, not list positions, so both ends may fall in the same physics step.
    EXPECT_GE(trace.StepOf("board end"), trace.StepOf("layer end")) << "the hold comes after the Plibs settled";
    EXPECT_GE(end - start, 0.25 - 1e-9);
    EXPECT_LE(end - start, 0.25 + 0.02 + 1e-9);
    auto messages = log.Messages();
    EXPECT_TRUE(messages.back().ends_with("PlateView Completed End"));
}

TEST_F(PlateViewTest, ChangesQueueBehindEachOther) {
    auto plate = Named(PlateSketch({"...."}).Plibs({"A..."}));
    Load(plate);
    trace.Attach(view, "board");
    Swipe(plate, {1, 0});
    plate->Undo();
    EXPECT_EQ(trace.What(), (std::vector<std::string>{"board start"})) << "the undo's posture waits";
    // Four entries are a start and an end for the swipe and the same for the undo.
    ASSERT_TRUE(FramesUntil([&] { return trace.What().size() == 4; }, 100));
    EXPECT_EQ(trace.What(), (std::vector<std::string>{"board start", "board end", "board start", "board end"}));
    // Entry 1 is the swipe's end and entry 2 the undo's start; equal steps mean that no step is
    // lost between queued changes.
    EXPECT_EQ(trace.entries[1].step, trace.entries[2].step) << "the next one starts in the same step";
    EXPECT_EQ(Plays("Slide"), 2);
}
