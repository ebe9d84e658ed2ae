// The five layer views on small plates: which piece views they make, the props layer's order and
// numbering, the container notices, and pieces or views that go away.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Cores/Models/Plib.h"
#include "Scripts/Scenes/Games/Collections/GapsView.h"
#include "Scripts/Scenes/Games/Collections/GroundsView.h"
#include "Scripts/Scenes/Games/Collections/PropsView.h"
#include "Scripts/Scenes/Games/Placements/GroundViews.h"
#include "Scripts/Scenes/Games/Placements/KnifeViews.h"
#include "Scripts/Scenes/Games/Placements/PropViews.h"
#include "Storages/Repositories/PuzzleRepository.h"
#include "TovikCores/Tools/Errors.h"
#include "tests/Scripts/Scenes/Games/BoardFixture.h"

namespace {

using namespace Cores::Models;
using namespace Scenes::Games::Placements;
using Storages::Repositories::PuzzleRepository;
using Storages::Repositories::Models::Puzzle;
using TestSupport::PlateSketch;

// Adds helpers that drive the props layer alone, so its numbering can be checked without loading
// the whole board. The views are read back from the tree below the board view, and the teleports
// are identified by chapter because their order in the tree is not what is tested.
class LayerViewsTest : public TestSupport::BoardFixture {
protected:
    // The teleports' labels by chapter.
    std::map<std::string, std::string> Labels() const {
        // Two teleports with the same chapter would share one entry here, so the plates in these
        // tests give each teleport its own.
        std::map<std::string, std::string> labels;
        for (auto& teleport : Views<TeleportView>()) labels[teleport->Data()->Chapter()] = teleport->indexT->text;
        return labels;
    }
    // Loads only the props layer, with the board puzzle given.
    void LoadProps(const std::shared_ptr<IPlate>& plate, std::optional<Puzzle> puzzle) {
        auto props = view->propsView.Get();
        // The puzzle has to be set before the load, because the load uses it to title the records
        // of the teleports' chapters.
        props->Puzzle(std::move(puzzle));
        auto load = props->LoadData(plate->Props());
        // No frame is run: a props load is expected to finish within the call, and so is the
        // unload below.
        ASSERT_TRUE(load.IsCompleted());
        ASSERT_FALSE(load.IsFaulted());
    }
    void UnloadProps() {
        auto unload = view->propsView->UnloadData();
        ASSERT_TRUE(unload.IsCompleted());
    }
    // Teleports at (1, 2), (2, 2) and (0, 0) of a 3 by 3 board, built in another order, and an exit.
    static std::shared_ptr<IPlate> ThreeTeleports() {
        // The insertion order is low, right, left while the expected numbers are left 1, right 2,
        // low 3, so numbering by insertion would show. The exit lies between them and must not use
        // up a number.
        return PlateSketch({"...", "...", "..."})
            .Teleport({0, 0}, "low")
            .Teleport({2, 2}, "right")
            .Exit({1, 1})
            .Teleport({1, 2}, "left")
            .Recorded();
    }
};

}  // namespace

TEST_F(LayerViewsTest, ABlockStandsOnAFloorOfItsOwnAndAKnifelessBoardHasNoKnifeViews) {
    Load(PlateSketch({"...", ".#.", "..."}).Recorded());
    EXPECT_EQ(Views<FloorView>().size(), 9u) << "eight floors and the one under the block";
    ASSERT_EQ(Views<BlockView>().size(), 1u);
    // The board is centred on the origin with one unit to a cell, so the middle cell (1, 1) of a 3
    // by 3 board is at (0, 0).
    EXPECT_EQ(Views<BlockView>()[0]->gameObject().localPosition, Float3(0, 0, 0));
    EXPECT_TRUE(view->gapsView->gameObject().children().empty());
    Unload();
    EXPECT_TRUE(Views<FloorView>().empty());
    EXPECT_TRUE(Views<BlockView>().empty());
}

TEST_F(LayerViewsTest, TeleportsAreNumberedTopRowFirstAndTheirChaptersTitledUnderTheBoardsPuzzle) {
    auto plate = ThreeTeleports();
    // The board's own title is empty, so the chapters get the bare number as title, "1" and not
    // "-1".
    LoadProps(plate, Puzzle("official", "root", ""));
    using Labels_ = std::map<std::string, std::string>;
    EXPECT_EQ(Labels(), (Labels_{{"left", "1"}, {"right", "2"}, {"low", "3"}}));
    EXPECT_EQ(PuzzleRepository::GetPuzzle("official", "left")->Title, "1");
    EXPECT_EQ(PuzzleRepository::GetPuzzle("official", "low")->Title, "3");
    UnloadProps();

    // Prepares both kinds of existing record before the second load: one with a title and two with
    // an empty one. The labels on the board must be the same as before, since they do not depend
    // on the stored titles.
    PuzzleRepository::SetPuzzle("official", "right", "kept");
    for (const char* chapter : {"left", "low"}) PuzzleRepository::SetPuzzle("official", chapter, "");
    // titled records are kept; untitled ones were stored earlier and stay untitled
    LoadProps(plate, Puzzle("official", "root", "2"));
    EXPECT_EQ(Labels(), (Labels_{{"left", "1"}, {"right", "2"}, {"low", "3"}})) << "numbered from 0 again";
    EXPECT_EQ(PuzzleRepository::GetPuzzle("official", "right")->Title, "kept");
    UnloadProps();

    auto other = PlateSketch({"..", ".."}).Teleport({1, 1}, "a").Teleport({0, 0}, "b").Recorded();
    // With the board titled "2" the new chapters are titled "2-1" and "2-2". The chapters a and b
    // have no record yet, which is why a second plate is needed to see this form.
    LoadProps(other, Puzzle("official", "root", "2"));
    EXPECT_EQ(PuzzleRepository::GetPuzzle("official", "a")->Title, "2-1");
    EXPECT_EQ(PuzzleRepository::GetPuzzle("official", "b")->Title, "2-2");
    UnloadProps();

    LoadProps(PlateSketch({"."}).Teleport({0, 0}, "editor").Recorded(), std::nullopt);
    EXPECT_EQ(Labels(), (Labels_{{"editor", "1"}}));
    EXPECT_FALSE(PuzzleRepository::GetPuzzle("official", "editor")) << "no puzzle, no record";
}

TEST_F(LayerViewsTest, NoticesOfTheLoadedContainersMakeAndDeleteViews) {
    auto plate = PlateSketch({"...", "...", "..."}).Recorded();
    Load(plate);
    // The layer makes the view inside the insertion, so it can be looked up on the next line
    // without a frame.
    plate->InsertPlib(1, 1, Plib::Normal(EFruit::Fruit2));
    auto plib = plate->GetPlib(1, 1);
    auto made = ViewOf(plib);
    ASSERT_TRUE(made);
    TestSupport::ChangeTrace trace;
    trace.Attach(PlibsLayer(), "layer");
    plib->Offseted({1, 1}, {2, 1});  // a resize's shift: the view follows at once
    // Cell (2, 1) is one cell right of the centre of the 3 by 3 board, hence x = 1.
    EXPECT_EQ(made->gameObject().localPosition, Float3(1, 0, 0));
    // the new view reports its changes to the layer, which waits for it
    made->NotifyObserver([&](Scenes::Commons::Components::DataViewUpdater& updater) { updater.OnChangeStart(made.get()); });
    auto& layer = *PlibsLayer();
    layer.HandlePosture(std::make_shared<Scenes::Games::Collections::PlibsView::ChangePosture>(&layer));
    Frames(3);
    // The Plib's view has reported a start but no end, so the layer's change stays open however
    // many frames pass.
    EXPECT_EQ(trace.What(), (std::vector<std::string>{"layer start"}));

    plate->InsertProp(0, 2, Teleport::Create("t"));
    EXPECT_EQ(Views<TeleportView>().size(), 1u);
    // Removing the Plib deletes a view whose change never ended. The layer must stop waiting for
    // it, or its posture would hold up all later ones; the "layer end" below shows that it does.
    plate->RemovePlib(1, 1);
    plate->RemoveProp(0, 2);
    EXPECT_FALSE(made->IsAlive());
    EXPECT_TRUE(Views<TeleportView>().empty());
    Frames(2);
    EXPECT_EQ(trace.What(), (std::vector<std::string>{"layer start", "layer end"}));
}

TEST_F(LayerViewsTest, AKnifeOffItsGridIsRemovedAndTheLayerUnloadsCleanly) {
    auto plate = PlateSketch({"..", ".."}).BladeBetween({0, 0}, {1, 0}).Recorded();
    plate->InsertGap(1, 1, Blade::Normal());  // a tile's cell, no edge
    auto gaps = view->gapsView.Get();
    auto load = gaps->LoadData(plate->Gaps());
    // The load fails as a faulted task and not by throwing out of LoadData, so the error is read
    // through await_resume below.
    ASSERT_TRUE(load.IsFaulted());
    try {
        load.await_resume();
        FAIL();
    } catch (const TovikCores::Tools::InvalidDataError& error) {
        EXPECT_STREQ(error.what(), "Invalid Pos.");
    }
    ASSERT_EQ(Views<BladeView>().size(), 1u) << "only the blade on the edge has a view";
    EXPECT_TRUE(Views<BladeView>()[0]->Data());
    // The unload runs after a load that failed halfway. It still has to delete the view of the
    // valid blade and release the data.
    auto unload = gaps->UnloadData();
    ASSERT_TRUE(unload.IsCompleted());
    EXPECT_FALSE(unload.IsFaulted());
    EXPECT_TRUE(Views<BladeView>().empty());
    EXPECT_EQ(gaps->Data(), nullptr);
}

TEST_F(LayerViewsTest, ABoardViewDestroyedInMidPlayLeavesNoObserverBehind) {
    auto plate = PlateSketch({"....", "...."}).Lands({"....", "..00"}).Plibs({"A...", "a.B."}).Recorded();
    Load(plate);
    // The swipe puts Plib views in motion, so the destruction below meets running postures and
    // movements as well as registered observers.
    Swipe(plate, {1, 0});
    PhysicsSteps(2);  // in mid-fling
    // the scene goes away with the views still bound
    Platform::Destroy(view->gameObject());
    view.reset();
    Frames(2);
    // Counted after the destruction has had its frames, so sounds from the swipe itself are left
    // out of the comparison.
    int sounds = int(backend.sounds.plays.size());
    // the model goes on: every notice reaches no view
    plate->Undo();
    plate->Redo();
    // The reset puts a Plib back at (0, 1), which the next line reads without a check.
    plate->Reset();
    // Both cells are the same, so the notice goes out while the Plib stays in place.
    plate->GetPlib(0, 1)->Offseted({0, 1}, {0, 1});
    plate->InsertPlib(3, 1, Plib::Normal(EFruit::Fruit0));
    PhysicsSteps(30);
    // A notice that still reached a view of the board could start a change and its sound, so an
    // unchanged count is the sign that none did.
    EXPECT_EQ(int(backend.sounds.plays.size()), sounds);
}
