/*
 * Checks the rules of the single pieces and their groups: which neighbours glue, how flings and
 * slides open, commit and roll back, when a group of Plibs pairs with a group of lands, and what
 * the grid and its snapshots contain. Most tests draw a small plate as rows of letters, top row
 * first, and read the result from the pieces or their groups. Moves are nested: a fling holds
 * slides, each slide is either committed or rolled back, and calls out of that order throw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Cores/Models/Collage.h"
#include "TovikCores/Tools/Errors.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PlateSketch.h"

using namespace Cores::Models;
using namespace TestSupport;
using TovikCores::Tools::InvalidOperationError;

namespace {

// Notes how many steps each reported fling holds, so both the number of reports and their sizes
// can be checked.
class Flung : public Cores::Observers::IObserver<PlibUpdater>, public PlibUpdater {
public:
    PlibUpdater* Updater() override { return this; }
    void OnFlung(const std::shared_ptr<Cores::StateMachines::IOperate>& operate) override {
        steps.push_back(dynamic_cast<Plib::FlingOperate&>(*operate).SlideOperates.size());
    }
    std::vector<std::size_t> steps;
};

}  // namespace

TEST(Plib, GlueRuleReadsOnlyTheEdgeBetween) {
    PlateSketch blade({"..."});
    // The blade lies on the edge between the two cells and keeps the groups apart.
    auto plate = blade.BladeBetween({0, 0}, {1, 0}).Plibs({"AA."}).plate;
    EXPECT_NE(plate->GetPlib(0, 0)->Graph(), plate->GetPlib(1, 0)->Graph());
    PlateSketch needle({"...", "..."});
    // The needle sits on the corner that the two lower cells share with the row above, not on the
    // edge between them, so they still glue.
    plate = needle.NeedleBelowLeftOf({1, 1}).Plibs({"...", "AA."}).plate;
    EXPECT_EQ(plate->GetPlib(0, 0)->Graph(), plate->GetPlib(1, 0)->Graph());
    PlateSketch apart({"...", "..."});
    // (1, 1) touches (0, 0) only at a corner, and (2, 0) is two cells away, so equal letters alone
    // do not make a group.
    plate = apart.Plibs({".A.", "A.A"}).plate;
    EXPECT_NE(plate->GetPlib(0, 0)->Graph(), plate->GetPlib(1, 1)->Graph());
    EXPECT_NE(plate->GetPlib(0, 0)->Graph(), plate->GetPlib(2, 0)->Graph());
    EXPECT_EQ(plate->GetPlib(0, 0)->ToString(), "Plib(Pos: (0, 0))");
}

TEST(Plib, FlingAndSlideTransactions) {
    PlateSketch sketch({"...."});
    auto plate = sketch.Plibs({"A..."}).plate;
    auto plib = plate->GetPlib(0, 0);
    // Outside a fling, neither sliding nor asking about it is allowed.
    EXPECT_THROW(plib->Slide(), InvalidOperationError);
    EXPECT_THROW(plib->IsSlidedInFlinging(), InvalidOperationError);
    Flung flung;
    plib->AddObserver(&flung);

    plib->BeginFling(Right);
    EXPECT_THROW(plib->BeginFling(Right), InvalidOperationError);
    // A fling alone is not enough: each Slide needs its own BeginSlide, and a slide already open
    // cannot be opened again.
    EXPECT_THROW(plib->Slide(), InvalidOperationError);
    plib->BeginSlide();
    EXPECT_THROW(plib->BeginSlide(), InvalidOperationError);
    plib->Slide();
    EXPECT_EQ(plib->Pos(), (Int2{1, 0}));
    EXPECT_EQ(plate->GetPlib(0, 0), plib);  // the layer learns only at the commit
    // Puts the Plib back at (0, 0). The layer still had it there, and the fling does not count as
    // having slid.
    plib->RollbackSlide();
    EXPECT_EQ(plib->Pos(), (Int2{0, 0}));
    EXPECT_FALSE(plib->IsSlidedInFlinging());
    // Two committed steps take the Plib from 0 to 2, and the layer follows. The step rolled back
    // before is not part of the report, so EndFling sends a fling of 2 steps, not 3.
    for (int i = 0; i < 2; ++i) {
        plib->BeginSlide();
        plib->Slide();
        plib->CommitSlide();
    }
    EXPECT_TRUE(plib->IsSlidedInFlinging());
    EXPECT_EQ(plate->GetPlib(2, 0), plib);
    EXPECT_FALSE(plate->HasPlib(0, 0));
    plib->EndFling();
    EXPECT_EQ(flung.steps, (std::vector<std::size_t>{2}));

    plib->BeginFling(Right);
    plib->BeginSlide();
    plib->Slide();
    plib->RollbackSlide();
    plib->EndFling();
    EXPECT_EQ(flung.steps.size(), 1u);  // only rolled-back steps: nothing is sent
    plib->RemoveObserver(&flung);
}

TEST(Plib, RollbackRestoresGluesAndGroup) {
    PlateSketch sketch({"...", "..."});
    auto plate = sketch.Plibs({"A..", "A.."}).plate;
    auto lower = plate->GetPlib(0, 0);
    auto* group = lower->Graph();
    // group is a plain pointer used up to the end of the test, so this share keeps it alive
    // whatever the cut and the rollback do to its members.
    auto keep = group->SharedGraph();
    group->BeginFling(Right);
    group->BeginSlide();
    group->Slide();
    // The cut names the cells after the slide: the pieces drawn at (0, 0) and (0, 1) now stand at
    // (1, 0) and (1, 1). The rollback must bring back the glue as well as the positions.
    group->Slit({1, 0}, {1, 1});
    EXPECT_FALSE(lower->Glues().up);
    group->RollbackSlide();
    EXPECT_TRUE(lower->Glues().up);
    EXPECT_EQ(lower->Graph(), group);
    group->EndFling();
}

TEST(Collage, StatesOfAMixedGroup) {
    PlateSketch sketch({"..."});
    auto plate = sketch.Plibs({"Aa."}).plate;
    auto* group = plate->GetPlib(0, 0)->Graph();
    EXPECT_EQ(group, plate->GetPlib(1, 0)->Graph());
    // Either state has to hold for the whole group, so with one piece asleep and one awake both
    // answers are false.
    EXPECT_FALSE(group->IsSleep());
    EXPECT_FALSE(group->IsActive());
    group->Wakeup();
    EXPECT_TRUE(group->IsActive());
}

TEST(Collage, SeparatedPiecesCarryOnTheFlingAndStep) {
    auto plib = Plib::Normal(EFruit::Fruit0);
    // The group is not in a fling, so there is none for the separated piece to carry on.
    auto outside = Collage::SeparateFrom(plib.get(), plib->Graph());
    EXPECT_FALSE(outside->IsFlinging());

    Collage::FlingOperate fling;
    fling.Direction = Right;
    for (int i = 0; i < 2; ++i) {
        auto step = std::make_shared<Collage::SlideOperate>();
        step->Direction = Right;
        fling.SlideOperates.push_back(step);
    }
    auto clone = fling.Clone();
    ASSERT_EQ(clone->SlideOperates.size(), 2u);
    // The clone holds new step objects in a list of its own, so dropping a step from it leaves the
    // source with 2.
    EXPECT_NE(clone->SlideOperates[0], fling.SlideOperates[0]);
    EXPECT_EQ(clone->SlideOperates[1]->Direction, Right);
    clone->SlideOperates.pop_back();
    EXPECT_EQ(fling.SlideOperates.size(), 2u);

    auto* group = plib->Graph();
    group->BeginFling(Up);
    group->BeginSlide();
    // Taken out in the middle of a step, the new group is already in the fling and has the
    // direction Up, though BeginFling was never called on it.
    auto piece = Collage::SeparateFrom(plib.get(), group);
    EXPECT_TRUE(piece->IsFlinging());
    EXPECT_EQ(piece->GetSlideDirection(), Up);
    // The step and the fling opened above are closed in reverse order.
    group->RollbackSlide();
    group->EndFling();
}

TEST(Contour, PairsOnlyTheSameCellsAndFruit) {
    struct Case {
        std::vector<std::string> plibs;
        bool paired;
    };
    // The lands cover (0, 1), (0, 0) and (1, 0). The first case covers exactly these; the second
    // adds (2, 0), the third has another fruit, and the fourth lacks (0, 1). All cases keep a Plib
    // at (0, 0), which the loop reads.
    const Case cases[] = {
        {{"a..", "aa."}, true},
        {{"a..", "aaa"}, false},
        {{"b..", "bb."}, false},
        {{"...", "aa."}, false},
    };
    for (const auto& c : cases) {
        PlateSketch sketch({"...", "..."});
        auto plate = sketch.Lands({"0..", "00."}).Plibs(c.plibs).plate;
        auto* contour = plate->GetLand(0, 0)->Graph();
        EXPECT_EQ(contour->CheckPaired(plate->GetPlib(0, 0)->Graph()), c.paired);
        // The answer must also be kept on both groups, not just returned to the caller.
        EXPECT_EQ(contour->IsPaired(), c.paired);
        EXPECT_EQ(plate->GetPlib(0, 0)->Graph()->IsPaired(), c.paired);
    }
}

TEST(Land, GroupsByFruitAcrossKnives) {
    PlateSketch sketch({"...."});
    auto plate = sketch.BladeBetween({0, 0}, {1, 0}).Lands({"0010"}).plate;
    // Unlike Plibs, lands glue straight across a blade.
    EXPECT_EQ(plate->GetLand(0, 0)->Graph(), plate->GetLand(1, 0)->Graph());
    EXPECT_NE(plate->GetLand(1, 0)->Graph(), plate->GetLand(2, 0)->Graph());
    // CanGlue says yes for lands of different fruits, yet the groups differ, so the fruit must be
    // compared elsewhere. The land at 3 has the fruit of the first two but is cut off from them by
    // the one at 2.
    EXPECT_TRUE(plate->GetLand(1, 0)->CanGlue(plate->GetLand(2, 0).get()));
    EXPECT_NE(plate->GetLand(3, 0)->Graph(), plate->GetLand(0, 0)->Graph());
    EXPECT_EQ(plate->GetLand(0, 0)->ToString(), "Land(Pos: (0, 0))");
}

TEST(Ware, GridPredicatesOfAOneByOneBoard) {
    auto plate = Plate::Blank(1, 1);
    // Each side has 2 * 1 + 1 = 3 grid points. Both coordinates odd is a tile, one odd is an edge,
    // both even is a corner.
    EXPECT_EQ(plate->GapSize(), (Int2{3, 3}));
    EXPECT_TRUE(plate->IsTile(1, 1));
    EXPECT_TRUE(plate->IsEdgeGap(1, 0));
    EXPECT_TRUE(plate->IsHorizontalEdgeGap(1, 0));
    EXPECT_TRUE(plate->IsVerticalEdgeGap(0, 1));
    EXPECT_TRUE(plate->IsApexGap(0, 0));
    EXPECT_TRUE(plate->IsApexGap(2, 2));
    EXPECT_FALSE(plate->IsGap(1, 1));
    // The valid range is 0 to 2, so both points lie just outside. Each fails every test, though
    // (3, 1) has the parity of a tile and (-1, 0) that of an edge.
    for (Int2 p : {Int2{3, 1}, Int2{-1, 0}}) {
        EXPECT_FALSE(plate->IsTile(p.x, p.y));
        EXPECT_FALSE(plate->IsGap(p.x, p.y));
        EXPECT_FALSE(plate->IsEdgeGap(p.x, p.y));
        EXPECT_FALSE(plate->IsApexGap(p.x, p.y));
    }
    auto five = Plate::Blank(5, 5);
    EXPECT_EQ(five->GetGround(-1, 0), nullptr);
    EXPECT_FALSE(five->HasGround(5, 5));
    // A blank plate comes with its grounds, so the first removal works; the second finds the cell
    // empty and throws.
    five->RemoveGround(0, 0);
    EXPECT_THROW(five->RemoveGround(0, 0), InvalidOperationError);
}

TEST(Ware, SnapshotsShareLayersAndKnivesAreNotRecorded) {
    LogCapture quiet;
    PlateSketch sketch({"...", "..."});
    auto plate = sketch.Plibs({"A..", "A.."}).Recorded();
    auto snapshot = std::dynamic_pointer_cast<IWare>(plate->Backup());
    ASSERT_TRUE(snapshot);
    // The snapshot points to the same layer object as the plate, so it does not by itself hold the
    // old contents of the layer.
    EXPECT_EQ(snapshot->Plibs(), plate->Plibs());
    // The knife goes in after the first turn was recorded. If knives belonged to the history, the
    // undo or the reset would take it out again.
    plate->InsertGap(3, 0, Blade::Normal());
    plate->Swipe(Right);
    plate->Record();
    plate->Undo();
    EXPECT_TRUE(plate->HasGap(3, 0));
    plate->Reset();
    EXPECT_TRUE(plate->HasGap(3, 0));

    // The group of two Plibs is nested once, after the Plibs layer.
    std::vector<Cores::Recordables::IRecordable*> nested;
    plate->GetNestingRecordables([&](Cores::Recordables::IRecordable* r) { nested.push_back(r); });
    // Both Plibs report the same group, so it must be visited once rather than once per member;
    // otherwise there would be 6 entries.
    ASSERT_EQ(nested.size(), 5u);  // grounds, lands, props, Plibs, one group (no lands: no contours)
    EXPECT_EQ(nested[3], dynamic_cast<Cores::Recordables::IRecordable*>(plate->Plibs().get()));
    EXPECT_EQ(nested[4], dynamic_cast<Cores::Recordables::IRecordable*>(plate->GetPlib(0, 0)->Graph()));
}
