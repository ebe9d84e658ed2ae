/*
 * Walks through the demo scenes from the first to the third and one step back, using their own
 * controllers. Each step waits until the wanted scene is active and the transition is back at
 * progress 0, so that no step starts while the screen is still covered.
 */
#include "TovikTransitions/Samples/Scripts/SampleScenes.h"

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "TovikCores/Tools/SceneStacker.h"
#include "TovikTransitions/BaseTransition.h"
#include "TovikTransitions/Samples/Scripts/EndCtlr.h"
#include "TovikTransitions/Samples/Scripts/MiddleCtlr.h"
#include "tests/Support/EngineFixture.h"

using namespace Platform;
using namespace Plugins::TovikTransitions::Samples::Scripts;

namespace {

using SampleScenes = TestSupport::EngineFixture;

}  // namespace

TEST_F(SampleScenes, WalkForwardAndBack) {
    std::shared_ptr<MiddleCtlr> middle;
    std::shared_ptr<EndCtlr> end;
    // This has to come first, so that the two registrations below replace the demo scenes of the
    // same names.
    RegisterSampleScenes();
    // Wrap the demo scenes to reach their controllers.
    SceneManager::Register("2. Middle", [&] { middle = GameObject::Create("MiddleCtlr")->AddComponent<MiddleCtlr>(); });
    SceneManager::Register("3. End", [&] { end = GameObject::Create("EndCtlr")->AddComponent<EndCtlr>(); });

    StartScene("1. Start");
    // Nothing here asks for the second scene: the first one moves on by itself.
    ASSERT_TRUE(FramesUntil([] { return SceneManager::ActiveSceneName() == "2. Middle"; }));
    auto transition = TovikTransitions::BaseTransition::Instance();
    ASSERT_TRUE(transition);
    ASSERT_TRUE(FramesUntil([&] { return transition->progress() == 0; }));

    middle->NextScene();
    ASSERT_TRUE(FramesUntil([&] { return SceneManager::ActiveSceneName() == "3. End" && transition->progress() == 0; }));
    EXPECT_EQ(TovikCores::Tools::SceneStacker::GetParentScene(), "2. Middle");

    end->PreviousScene();
    // Going back builds the scene again, so middle now points to a new controller.
    ASSERT_TRUE(FramesUntil([&] { return SceneManager::ActiveSceneName() == "2. Middle" && transition->progress() == 0; }));
    // The start scene is not on the stack; if it were, there would be a scene to go back to.
    EXPECT_FALSE(TovikCores::Tools::SceneStacker::CanBackScene());
    EXPECT_TRUE(transition->IsAlive());
}
