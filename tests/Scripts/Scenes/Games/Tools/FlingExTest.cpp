/*
 * Flies a bare physics body between cells with DOFling and checks the number of physics steps, the
 * path and the end. The fling reports its steps to the hooks in cells and moves the body to the
 * converted place, in Fly two world units per cell. Fly runs frames until the returned task
 * completes and gives back the steps used, while the fixture's hook keeps the path. Speeds that
 * cannot arrive fault the task, and a destroyed body ends it early.
 */
#include "Scripts/Scenes/Games/Tools/FlingEx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "TovikCores/Tools/Errors.h"
#include "tests/Support/EngineFixture.h"

namespace {

using Platform::Physics::Rigidbody2D;
using Scenes::Games::Tools::FlingEx;

// Records every step the fling asks for.
class StepHook : public FlingEx::IHook {
public:
    void OnFlingUpdate(Float2 lastPos, Float2 currPos) override {
        (void)lastPos;
        steps.push_back(currPos);
    }
    std::vector<Float2> steps;
};

class FlingExTest : public TestSupport::EngineFixture {
protected:
    // Flies from start to end, two world units per cell; the physics steps it took.
    int Fly(Int2 start, Int2 end, bool animate, float acceleration = 50, float maxSpeed = 20) {
        auto converter = [](Float2 cell) { return cell * 2; };
        int first = Platform::Time::physicsStepCount();
        auto fling = FlingEx::DOFling(*body, start, end, 0, acceleration, maxSpeed, converter, animate, {hook});
        EXPECT_TRUE(FramesUntil([&] { return fling.IsCompleted(); }, 200));
        EXPECT_FALSE(fling.IsFaulted());
        return Platform::Time::physicsStepCount() - first;
    }

    std::shared_ptr<Rigidbody2D> body = Platform::GameObject::Create("Body")->AddComponent<Rigidbody2D>();
    std::shared_ptr<StepHook> hook = std::make_shared<StepHook>();
};

}  // namespace

TEST_F(FlingExTest, OneCellFromRestTakesTenStepsAndSnapsOnTheTenth) {
    EXPECT_EQ(Fly({0, 0}, {1, 0}, true), 10);
    ASSERT_EQ(hook->steps.size(), 10u) << "one move request per step";
    for (int k = 1; k <= 9; ++k) EXPECT_NEAR(hook->steps[std::size_t(k - 1)].x, 0.01f * float(k * (k + 1)), 1e-4f);
    EXPECT_EQ(hook->steps.back(), Float2(1, 0)) << "the tenth, which would reach 1.1, snaps";
    EXPECT_EQ(body->position(), Float2(2, 0)) << "moved through the converter";
}

TEST_F(FlingExTest, FourCellsTakeTwentyStepsInAStraightLine) {
    // The path runs along y only, into a negative row. Nineteen steps cover 0.01 * 19 * 20 = 3.8
    // cells; the twentieth would reach 4.2, so it snaps.
    EXPECT_EQ(Fly({2, 3}, {2, -1}, true), 20);
    EXPECT_EQ(hook->steps.size(), 20u);
    for (Float2 step : hook->steps) EXPECT_EQ(step.x, 2);
    EXPECT_EQ(body->position(), Float2(4, -2));
}

TEST_F(FlingExTest, WithoutAnimationOrDistanceItTakesOneStep) {
    EXPECT_EQ(Fly({0, 0}, {3, 0}, false), 1);
    // The same hook collects both flights, so the list below holds one entry from each. The body
    // stands at (6, 0) here, yet the fling goes by its start argument, not by that place.
    EXPECT_EQ(Fly({1, 1}, {1, 1}, true), 1);
    EXPECT_EQ(hook->steps, (std::vector<Float2>{{3, 0}, {1, 1}}));
    EXPECT_EQ(body->position(), Float2(2, 2));
}

TEST_F(FlingExTest, SpeedsThatNeverArriveAreRefused) {
    struct Case {
        float acceleration;
        float maxSpeed;
    };
    for (const Case& c : {Case{50, 0}, Case{50, -1}, Case{0, 20}, Case{-5, 20}}) {
        auto converter = [](Float2 cell) { return cell; };
        auto fling = FlingEx::DOFling(*body, {0, 0}, {1, 0}, 0, c.acceleration, c.maxSpeed, converter, true, {});
        ASSERT_TRUE(fling.IsFaulted()) << c.acceleration << " " << c.maxSpeed;
        EXPECT_THROW((void)fling.await_resume(), TovikCores::Tools::InvalidDataError);
    }
    // Start speed 1 without acceleration is accepted; the third case above has the same
    // acceleration and maximum but starts from rest.
    EXPECT_NO_THROW(FlingEx::CheckSpeeds(1, 0, 20)) << "a start speed alone arrives";
}

TEST_F(FlingExTest, ABodyDestroyedInFlightIsLeftAlone) {
    auto converter = [](Float2 cell) { return cell; };
    auto fling = FlingEx::DOFling(*body, {0, 0}, {4, 0}, 0, 50, 20, converter, true, {hook});
    PhysicsSteps(3);
    // The fixture's shared pointer keeps the component's memory after this, so the body given to
    // the fling does not dangle.
    Platform::Destroy(body->gameObject());
    PhysicsSteps(1);
    EXPECT_TRUE(fling.IsCompleted());
    EXPECT_EQ(hook->steps.size(), 4u) << "the step asked for before the destruction is the last";
}
