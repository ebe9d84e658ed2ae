/*
 * Checks the covering and uncovering of the screen and the scene changes wrapped in it. Progress 1
 * is fully covered and 0 fully open; Enter moves towards 1, Exit towards 0, and the mask is
 * switched off only when the screen is open. A scene change covers, pushes the name, loads and
 * then uncovers. Frames have a fixed length, so the tests can compare durations on the frame clock
 * almost exactly.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Time.h"
#include "Platform/Ui/Image.h"
#include "TovikCores/Tools/SceneStacker.h"
#include "TovikTransitions/SceneChanger.h"
#include "TovikTransitions/SimpleTransition.h"
#include "tests/Support/EngineFixture.h"

using namespace Platform;
using TovikCores::Tools::SceneStacker;
using TovikTransitions::BaseTransition;
using TovikTransitions::SceneChanger;
using TovikTransitions::SimpleTransition;

namespace {

// Makes SetProgress public, so a test can begin from a half-covered screen.
class TestTransition : public SimpleTransition {
public:
    using SimpleTransition::SetProgress;
};

// The shared pointers keep both components readable after the engine has destroyed their objects,
// which the test with a second transition relies on.
struct Made {
    std::shared_ptr<TestTransition> transition;
    std::shared_ptr<Ui::Image> mask;
};

Made MakeTransition(float duration = 1) {
    auto object = GameObject::Create("Transition");
    Made made;
    made.mask = GameObject::Create("Mask", object.get())->AddComponent<Ui::Image>();
    // The mask starts switched off, so a test can tell that Enter switched it on.
    made.mask->SetEnabled(false);
    made.transition = object->AddComponent<TestTransition>();
    made.transition->mask = made.mask;
    made.transition->duration = duration;
    return made;
}

// Reads the value the mask is drawn with, which is stored apart from the transition's own
// progress.
float MaskProgress(const Made& made) { return made.mask->material->GetFloat(SimpleTransition::MatProgress); }

// The stack and the transition instance are process-wide; each test runs in a process of its
// own under ctest.
class Transitions : public TestSupport::EngineFixture {
protected:
    // Runs frames of delta until the task ends; the frame clock's time then.
    double RunUntilDone(const Task<void>& task, double delta = 0.05) {
        // EXPECT is used because ASSERT needs a function that returns void. After 1000 frames the
        // wait gives up and the test fails.
        EXPECT_TRUE(FramesUntil([&] { return task.IsCompleted(); }, 1000, delta));
        EXPECT_FALSE(task.IsFaulted());
        return Time::time();
    }
};

}  // namespace

TEST_F(Transitions, FirstEnterIsInstantThenExitUncoversToExactlyZero) {
    auto made = MakeTransition();
    EXPECT_EQ(BaseTransition::Instance(), made.transition);
    // A new transition counts as covered, so Enter has no distance left to travel.
    EXPECT_EQ(made.transition->progress(), 1);

    auto enter = made.transition->Enter();
    EXPECT_TRUE(made.mask->enabled());
    Frames(1, 0.05);
    EXPECT_TRUE(enter.IsCompleted()) << "a zero-length tween ends in the next frame";
    EXPECT_TRUE(made.mask->enabled()) << "covered: the mask stays on";

    double start = Time::time();
    auto exit = made.transition->Exit();
    // The duration of 1 s is for covering and uncovering together, so Exit takes 0.5 s, or ten
    // frames. After nine it must still be running.
    Frames(9, 0.05);
    EXPECT_FALSE(exit.IsCompleted());
    EXPECT_GT(made.transition->progress(), 0);
    EXPECT_NEAR(RunUntilDone(exit) - start, 0.5, 1e-9);
    EXPECT_EQ(made.transition->progress(), 0.0f);
    EXPECT_EQ(MaskProgress(made), 0.0f);
    EXPECT_FALSE(made.mask->enabled());
}

TEST_F(Transitions, DurationFollowsTheDistanceLeft) {
    struct Case {
        float from;
        bool enter;
        double seconds;
    };
    // Half of the duration of 2 s is 1 s for the full way. From 0.25, Enter has 0.75 of the way
    // left and takes 0.75 s, while Exit has 0.25 left and takes 0.25 s.
    for (Case c : {Case{0.25f, true, 0.75}, Case{0.25f, false, 0.25}}) {
        auto made = MakeTransition(2);
        made.transition->SetProgress(c.from);
        double start = Time::time();
        auto task = c.enter ? made.transition->Enter() : made.transition->Exit();
        EXPECT_NEAR(RunUntilDone(task, 0.05) - start, c.seconds, 1e-9);
        EXPECT_EQ(made.transition->progress(), c.enter ? 1.0f : 0.0f);
        // The old transition must be gone before the next round, or the new one would find an
        // instance in place and destroy its own object.
        Destroy(made.transition->gameObject());
        Frames();
    }
}

TEST_F(Transitions, SecondTransitionDestroysItsOwnObject) {
    auto first = MakeTransition();
    auto second = MakeTransition();
    // The whole object is destroyed, not just the component, and this is already so without
    // running a frame.
    EXPECT_FALSE(second.transition->gameObject().IsAlive());
    EXPECT_EQ(BaseTransition::Instance(), first.transition);
    EXPECT_TRUE(first.transition->gameObject().persistent());
}

TEST_F(Transitions, SetDirtyLogsAndSetsProgressWithoutTouchingTheMask) {
    auto made = MakeTransition();
    made.transition->initMask = false;
    made.transition->SetDirty();
    EXPECT_EQ(backend.log.Messages(), (std::vector<std::string>{"initMask: False"}));
    EXPECT_EQ(made.transition->progress(), 0);
    // The material is updated even though the mask is switched off.
    EXPECT_EQ(MaskProgress(made), 0);
    EXPECT_FALSE(made.mask->enabled());
}

TEST_F(Transitions, LoadSceneCoversPushesAtOnceLoadsAndUncovers) {
    std::vector<std::string> seen;  // what the new scene finds when it starts
    // Runs inside the loaded scene, so it records what that scene's own Start code would see.
    struct Probe : Component {
        std::vector<std::string>* seen;
        void Start() override {
            auto transition = BaseTransition::Instance();
            seen->push_back("progress " + std::to_string(transition->progress()));
            seen->push_back("parent " + SceneChanger::GetParentScene().value_or("none"));
        }
    };
    SceneManager::Register("Main", [] {});
    // The pointer can be set after AddComponent because Start runs later.
    SceneManager::Register("Game", [&seen] { GameObject::Create("probe")->AddComponent<Probe>()->seen = &seen; });
    auto made = MakeTransition();
    Frames(1, 0.05);
    // A new transition is already covered, which would make the first cover instant. Opening the
    // screen first and loading "Main" gives the timed load a full cover and a parent name.
    RunUntilDone(made.transition->Exit());
    RunUntilDone(SceneChanger::LoadScene("Main"));

    double start = Time::time();
    auto load = SceneChanger::LoadScene("Game");
    EXPECT_TRUE(made.mask->enabled()) << "covering";
    EXPECT_FALSE(SceneChanger::GetParentScene()) << "the name is pushed once covered";
    FramesUntil([&] { return made.transition->progress() == 1; }, 100, 0.05);
    EXPECT_NEAR(Time::time() - start, 0.5, 1e-9);
    EXPECT_EQ(SceneChanger::GetParentScene(), "Main");
    // The screen is covered and the name already pushed, but the scene has not changed yet.
    EXPECT_NE(SceneManager::ActiveSceneName(), "Game");
    RunUntilDone(load);
    // std::to_string prints six decimals, hence 1.000000. The parent is already "Main", so the
    // push comes before the new scene starts.
    EXPECT_EQ(seen, (std::vector<std::string>{"progress 1.000000", "parent Main"}));
    EXPECT_EQ(made.transition->progress(), 0.0f);
    EXPECT_FALSE(made.mask->enabled());
    EXPECT_NEAR(Time::time() - start, 0.5 + 0.05 + 0.5, 1e-9) << "cover, the loading frame, uncover";
}

TEST_F(Transitions, BackSceneWithOneNameDoesNothing) {
    SceneManager::Register("Main", [] {});
    auto made = MakeTransition();
    RunUntilDone(SceneChanger::LoadScene("Main"));
    auto back = SceneChanger::BackScene();
    // The task is finished on return, so neither a cover nor a load was begun.
    EXPECT_TRUE(back.IsCompleted());
    EXPECT_FALSE(made.mask->enabled()) << "no cover";
    EXPECT_EQ(made.transition->progress(), 0.0f);
}

TEST_F(Transitions, TransitionMadeByTheLoadedSceneStillUncovers) {
    std::shared_ptr<Ui::Image> mask;
    SceneManager::Register("Splash", [&mask] { mask = MakeTransition().mask; });
    // No transition exists yet, so there is nothing to cover with. The scene brings one that
    // starts covered, so the instance has to be looked up again after the load, or the screen
    // would stay covered.
    auto load = SceneChanger::LoadScene("Splash");
    RunUntilDone(load);
    ASSERT_TRUE(BaseTransition::Instance());
    EXPECT_EQ(BaseTransition::Instance()->progress(), 0.0f);
    EXPECT_FALSE(mask->enabled());
}

TEST_F(Transitions, FailedLoadLeavesTheScreenCoveredAndFailsTheTask) {
    auto made = MakeTransition();
    auto load = SceneChanger::LoadScene("Nowhere");
    // RunUntilDone is not used here because it expects a task that does not fail.
    FramesUntil([&] { return load.IsCompleted(); });
    EXPECT_TRUE(load.IsFaulted());
    // The failure ends the sequence before the uncover step.
    EXPECT_EQ(made.transition->progress(), 1);
    EXPECT_TRUE(made.mask->enabled());
}
