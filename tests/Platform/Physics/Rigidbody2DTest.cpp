/*
 * Checks that MovePosition only records a target, which the next physics step turns into a local
 * position under the parent. Frames with a chosen length steer whether a step falls into a frame;
 * PhysicsSteps runs whole steps.
 */
#include "Platform/Physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Tasks/Awaitables.h"
#include "tests/Support/EngineFixture.h"

using namespace Platform;
using Platform::Physics::Rigidbody2D;

namespace {

class Rigidbody2DTest : public TestSupport::EngineFixture {
protected:
    // Each member is built from the one before, so the order of declaration matters.
    std::shared_ptr<GameObject> parent = GameObject::Create("Parent");
    std::shared_ptr<GameObject> object = GameObject::Create("Body", parent.get());
    std::shared_ptr<Rigidbody2D> body = object->AddComponent<Rigidbody2D>();
};

}  // namespace

TEST_F(Rigidbody2DTest, AMoveWaitsForTheNextStepAndLandsOnTheWorldPointWhateverTheParent) {
    parent->localPosition = {3, -2, 0};
    parent->localScale = {0.5f, 2, 1};
    object->localPosition = {0, 0, 7};
    body->MovePosition({1, 1});
    Frames(1, 0.01);  // no physics step in this frame
    // The parent's place, since the body sits at its origin: the request for (1, 1) is still
    // waiting.
    EXPECT_EQ(body->position(), Float2(3, -2));
    body->MovePosition({5, 4});  // replaces the first request
    Frames(1, 0.01);
    EXPECT_EQ(body->position(), Float2(5, 4));
    // In x (5 - 3) / 0.5 = 4, in y (4 + 2) / 2 = 3.
    EXPECT_EQ(object->localPosition, Float3(4, 3, 7)) << "the parent's frame is undone; z is kept";
}

TEST_F(Rigidbody2DTest, AStepWaiterSeesTheMoveItRequestedOneStepEarlier) {
    std::vector<Float2> seen;
    auto run = [](std::shared_ptr<Rigidbody2D> moved, std::vector<Float2>* trace) -> Task<void> {
        for (float x : {1.0f, 2.0f, 3.0f}) {
            moved->MovePosition({x, 0});
            co_await NextPhysicsStep();
            trace->push_back(moved->position());
        }
    };
    Forget(run(body, &seen));
    PhysicsSteps(3);
    EXPECT_EQ(seen, (std::vector<Float2>{{1, 0}, {2, 0}, {3, 0}}));
}

TEST_F(Rigidbody2DTest, ADestroyedBodyDoesNotMove) {
    body->MovePosition({1, 1});
    // Drops the waiting request as well; the test's own pointer keeps the object readable.
    Destroy(*object);
    body->MovePosition({2, 2});
    PhysicsSteps(1);
    EXPECT_EQ(object->localPosition, Float3(0, 0, 0));
}
