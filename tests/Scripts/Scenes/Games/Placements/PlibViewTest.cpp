// The Plib view through the real board views on small plates: its flings, its one-step changes,
// its looks and sounds, and the faults around a view that goes away in mid-change.

#include "Scripts/Scenes/Games/Placements/PlibView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Cores/Models/Plib.h"
#include "Platform/Render/Material.h"
#include "TovikCores/Tools/Errors.h"
#include "tests/Scripts/Scenes/Games/BoardFixture.h"

namespace {

using namespace Cores::Models;
using Platform::Render::Material;
using Scenes::Games::Placements::PlibView;
using TestSupport::PlateSketch;
using TestSupport::StepProbe;

// Glue and Border read through plibView, and Since counts from firstStep, so a test must fill
// these first, mostly through Watch.
class PlibViewTest : public TestSupport::BoardFixture {
protected:
    // Loads the plate and puts a probe on the view of the Plib at cell, started.
    std::shared_ptr<StepProbe> Watch(const std::shared_ptr<IPlate>& plate, Int2 cell) {
        plib = plate->GetPlib(cell.x, cell.y);
        plibView = ViewOf(plib);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(plibView);
        auto probe = plibView->gameObject().AddComponent<StepProbe>();
        trace.Attach(plibView, "plib");
        trace.Attach(PlibsLayer(), "layer");
        trace.Attach(view, "board");
        Frames(1);
        // Taken after the frame above, so steps run by loading or by that frame do not count: step
        // 1 is the first after Watch returns.
        firstStep = Platform::Time::physicsStepCount();
        return probe;
    }
    // StepOf gives the first entry with that name, or -1 if there is none. When "plib end" falls
    // on steps 10 and 11 this returns 10; for a missing entry the result is negative.
    int Since(const std::string& what) const { return trace.StepOf(what) - firstStep; }
    float Glue(const char* name) const { return plibView->bodyMr->material->GetFloat(name); }
    Color Border() const { return plibView->bodyMr->material->GetColor("_BorderColor"); }

    std::shared_ptr<IPlib> plib;
    std::shared_ptr<PlibView> plibView;
    TestSupport::ChangeTrace trace;
    int firstStep = 0;
};

}  // namespace

TEST_F(PlibViewTest, AOneCellSwipeFliesInTenStepsThenPutsTheBodyDownOnceMore) {
    // The '#' at x = 2 stops the swipe after one cell. On three cells, cell x stands at x - 1, so
    // the body goes from -1 to 0.
    auto plate = PlateSketch({"..#"}).Plibs({"A.."}).Recorded();
    Load(plate);
    auto probe = Watch(plate, {0, 0});
    Swipe(plate, {1, 0});
    PhysicsSteps(15);

    // The checks below index up to positions[10], so a shorter record must end the test here.
    // Entry k - 1 holds the place after step k.
    ASSERT_GE(probe->positions.size(), 11u);
    // Step k adds 0.02k cells, which sums to 0.01k(k + 1): 0.02 after one step, 0.06 after two,
    // 0.9 after nine. The tenth would reach 1.1, past the cell, so its snap is checked apart.
    for (int k = 1; k <= 9; ++k)
        EXPECT_NEAR(probe->positions[std::size_t(k - 1)].x, -1 + 0.01f * float(k * (k + 1)), 1e-4f) << k;
    EXPECT_EQ(probe->positions[9], Float3(0, 0, 0)) << "snapped onto the end cell at the tenth step";
    EXPECT_EQ(Since("plib end"), 10) << "the fling's posture ends with its tenth step";
    // the second notice of the turn brings no fling record: one step on the end cell
    EXPECT_EQ(trace.What(), (std::vector<std::string>{"board start", "layer start", "plib start", "plib end",
                                                      "plib start", "plib end", "layer end", "board end"}));
    EXPECT_EQ(trace.entries[5].step - firstStep, 11);
    EXPECT_EQ(probe->positions[10], Float3(0, 0, 0));
    EXPECT_EQ(Plays("Slide"), 1) << "the board's slide sound, once per recorded change";
}

TEST_F(PlibViewTest, AFourCellFlingOverSlipFloorsTakesTwentySteps) {
    // The Plib slips over cells 0 to 3 and the plain floor at 4 holds it, though 5 is free too.
    // With six cells, cell x stands at x - 2.5.
    auto plate = PlateSketch({"----.."}).Plibs({"A....."}).Recorded();
    Load(plate);
    auto probe = Watch(plate, {0, 0});
    Swipe(plate, {1, 0});
    PhysicsSteps(25);
    EXPECT_EQ(plate->GetPlib(4, 0), plib);
    EXPECT_EQ(Since("plib end"), 20);
    EXPECT_NEAR(probe->positions[18].x, -2.5f + 3.8f, 1e-4f) << "3.8 cells after nineteen steps";
    EXPECT_EQ(probe->positions[19], Float3(1.5f, 0, 0));
    for (const Float3& at : probe->positions) EXPECT_EQ(at.y, 0) << "a straight line";
}

TEST_F(PlibViewTest, UndoRedoAndResetPutTheBodyOnItsCellInOneStep) {
    auto plate = PlateSketch({"..."}).Plibs({"A.."}).Recorded();
    Load(plate);
    Watch(plate, {0, 0});
    Swipe(plate, {1, 0});
    Swipe(plate, {1, 0});
    PhysicsSteps(40);
    struct Case {
        const char* command;
        float x;
    };
    // The order matters: redo needs the undo before it. From cell 2, undo goes to cell 1 at x = 0,
    // redo back to cell 2 at x = 1, and reset to the start cell at x = -1.
    for (const Case& c : {Case{"undo", 0}, Case{"redo", 1}, Case{"reset", -1}}) {
        std::string command = c.command;
        // StepOf finds the first match, so entries of the earlier command would hide this one's.
        trace.entries.clear();
        int start = Platform::Time::physicsStepCount();
        if (command == "undo") plate->Undo();
        if (command == "redo") plate->Redo();
        if (command == "reset") plate->Reset();
        PhysicsSteps(1);
        EXPECT_EQ(plibView->gameObject().localPosition, Float3(c.x, 0, 0)) << command;
        EXPECT_EQ(trace.StepOf("plib end") - start, 1) << command;
        PhysicsSteps(3);
        EXPECT_EQ(trace.entries.size(), 8u) << command << ": two one-step postures, then the layer and the board";
    }
}

TEST_F(PlibViewTest, GlueFloatsCloseCornersOnlyThroughTheGroup) {
    // C at (0, 0) glued up to (0, 1) and right to (1, 0); (1, 1) joins only without the knife
    for (bool knife : {false, true}) {
        PlateSketch sketch({"..", ".."});
        if (knife) sketch.BladeBetween({0, 1}, {1, 1});
        auto plate = sketch.Plibs({"CC", "CC"}).Recorded();
        Load(plate);
        plibView = ViewOf(plate->GetPlib(0, 0));
        EXPECT_EQ(Glue("_GlueUp"), 1);
        EXPECT_EQ(Glue("_GlueRight"), 1);
        EXPECT_EQ(Glue("_GlueDown"), 0);
        // Both sides stay 1 in either round, so this float cannot follow from the two sides alone:
        // it also needs (1, 1) in the group.
        EXPECT_EQ(Glue("_GlueUR"), knife ? 0 : 1) << "knife " << knife;
        EXPECT_EQ(Glue("_GlueUL"), 0);
        Unload();
    }
}

TEST_F(PlibViewTest, APairedGroupSoundsFromItsFirstPlibAndTearsSoundOncePerPosture) {
    // the pair slides onto its land: paired, with the sound from its first Plib only
    auto plate = PlateSketch({"...."}).Lands({".00."}).Plibs({"AA.."}).Recorded();
    Load(plate);
    Watch(plate, {0, 0});
    Swipe(plate, {1, 0});
    PhysicsSteps(30);
    EXPECT_EQ(plate->State(), IPlate::EState::Completed);
    EXPECT_EQ(Plays("Paired"), 2) << "once at the end of each of the first Plib's two postures";
    EXPECT_EQ(Border(), plibView->plibStyles[0].pairedColor);
    EXPECT_EQ(Plays("Tear"), 0);

    // the corner Plib gains two sides in a swipe; the undo takes both away again
    auto corner = PlateSketch({"..#", "..."}).Plibs({".A.", "A.A"}).Recorded();
    Unload();
    Load(corner);
    // The last sketch row is y = 0. The Plib at (0, 0) moves to (1, 0), while (1, 1) is held by
    // the '#' and (2, 0) by the edge, so it ends with one neighbour above and one to its right.
    Swipe(corner, {1, 0});
    PhysicsSteps(30);
    EXPECT_EQ(Plays("Tear"), 0) << "gaining sides tears nothing";
    // plibView still names a view of the unloaded board, so Glue would read the wrong material.
    EXPECT_EQ(ViewOf(corner->GetPlib(1, 0))->bodyMr->material->GetFloat("_GlueUp"), 1);
    corner->Undo();
    PhysicsSteps(5);
    // The count was 0 before the undo, so all six come from it: three Plibs times two postures.
    // The corner loses two sides and the others one each, so counting sides would give 8.
    EXPECT_EQ(Plays("Tear"), 6) << "once per posture for each of the three, not once per lost side";
}

TEST_F(PlibViewTest, SleepingAwakeAndPairedLooksDiffer) {
    auto plate = PlateSketch({"...."}).Plibs({"Aa.."}).Recorded();
    Load(plate);
    auto awake = ViewOf(plate->GetPlib(0, 0)), asleep = ViewOf(plate->GetPlib(1, 0));
    const Material& a = *awake->bodyMr->material;
    const Material& s = *asleep->bodyMr->material;
    EXPECT_EQ(a.GetColor("_BorderColor"), awake->activeColor);
    EXPECT_EQ(a.GetTexture("_MainTex"), awake->plibStyles[0].activeTexture);
    EXPECT_EQ(s.GetColor("_BorderColor"), asleep->sleepColor);
    EXPECT_EQ(s.GetTexture("_MainTex"), asleep->plibStyles[0].sleepTexture);
    EXPECT_NE(&a, &s) << "each view draws with a material of its own";
    EXPECT_NE(awake->activeColor, awake->sleepColor);
    for (const auto& style : awake->plibStyles) {
        EXPECT_NE(style.pairedColor, awake->activeColor);
        EXPECT_NE(style.sleepTexture, style.activeTexture);
    }
}

TEST_F(PlibViewTest, TheFlightAndTheLoadAgreeWhateverTheLayersTransform) {
    auto plate = PlateSketch({"..#"}).Plibs({"A.."}).Recorded();
    auto& layer = PlibsLayer()->gameObject();
    layer.localPosition = {3, -2, 0};
    // With x scaled by 0.5, a world distance of 0.02 is 0.04 in the layer's frame, so a flight
    // that mixed the two frames would miss the first step's -0.98.
    layer.localScale = {0.5f, 2, 1};
    Load(plate);
    auto probe = Watch(plate, {0, 0});
    EXPECT_EQ(plibView->gameObject().localPosition, Float3(-1, 0, 0));
    Swipe(plate, {1, 0});
    PhysicsSteps(15);
    EXPECT_NEAR(probe->positions[0].x, -0.98f, 1e-4f) << "the first step, in the layer's own frame";
    EXPECT_EQ(plibView->gameObject().localPosition, Float3(0, 0, 0)) << "the end cell, as the load would place it";
}

TEST_F(PlibViewTest, FlingValuesThatNeverArriveAreRefusedWhenTheViewIsMade) {
    auto plate = PlateSketch({".."}).Plibs({"A."}).Recorded();
    for (auto values : {std::pair{50.0f, 0.0f}, std::pair{0.0f, 20.0f}, std::pair{-1.0f, -1.0f}}) {
        auto object = Platform::GameObject::Create("Plib", &PlibsLayer()->gameObject());
        auto made = object->AddComponent<PlibView>();
        // Set before LoadData, which checks them. Each pair has a value that is not above zero,
        // and a fling from rest needs both positive.
        made->flingAcceleration = values.first;
        made->flingMaxSpeed = values.second;
        auto load = made->LoadData(plate->GetPlib(0, 0));
        ASSERT_TRUE(load.IsFaulted());
        EXPECT_THROW(load.await_resume(), TovikCores::Tools::InvalidDataError);
        EXPECT_EQ(made->Data(), nullptr);
    }
}

TEST_F(PlibViewTest, AViewRemovedInMidChangeReleasesTheLayerAndTouchesNothingMore) {
    auto plate = PlateSketch({"...."}).Plibs({"A..."}).Recorded();
    Load(plate);
    auto probe = Watch(plate, {0, 0});
    Swipe(plate, {1, 0});
    PhysicsSteps(3);
    // the board is left in mid-fling: the game unloads the board view
    Unload();
    // A copy, to compare with the record after more steps. The shared pointers probe and plibView
    // keep both objects readable after the deletion.
    auto left = probe->positions;
    PhysicsSteps(5);
    EXPECT_FALSE(plibView->IsAlive());
    EXPECT_EQ(probe->positions, left) << "the deleted view's fling stopped";
    EXPECT_EQ(trace.StepOf("plib end"), -1) << "a deleted view reports nothing more";
    EXPECT_NE(trace.StepOf("layer end"), -1) << "the layer's change is not held open";
    EXPECT_NE(trace.StepOf("board end"), -1) << "nor the board's";
    EXPECT_EQ(Plays("Tear") + Plays("Paired"), 0);

    // the board can be loaded again and plays on
    Load(plate);
    // Without this, the "board end" from the unload could satisfy the last check even if the
    // second swipe never finished.
    trace.entries.clear();
    Swipe(plate, {1, 0});
    PhysicsSteps(30);
    EXPECT_EQ(trace.What().back(), "board end");
}
