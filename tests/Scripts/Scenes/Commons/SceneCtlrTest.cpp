/*
 * Checks that a scene load which fails behind a running transition takes the cover off the screen
 * again and still hands the error to the caller.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Ui/Image.h"
#include "Scripts/Scenes/Commons/SceneCtlr.h"
#include "TovikTransitions/SimpleTransition.h"
#include "tests/Support/EngineFixture.h"

namespace {

using namespace Platform;
using TovikTransitions::SimpleTransition;

// The using declaration makes the inherited LoadScene public, so the test can call it without a
// scene of its own.
class OpenSceneCtlr : public Scenes::Commons::SceneCtlr {
public:
    using SceneCtlr::LoadScene;
};

class SceneCtlrTest : public TestSupport::EngineFixture {};

TEST_F(SceneCtlrTest, AFailedLoadUncoversTheScreenAndPassesTheFailureOn) {
    auto object = GameObject::Create("Transition");
    auto mask = GameObject::Create("Mask", object.get())->AddComponent<Ui::Image>();
    // The mask starts disabled, so finding it disabled at the end means the transition has put it
    // back.
    mask->SetEnabled(false);
    auto transition = object->AddComponent<SimpleTransition>();
    transition->mask = mask;
    transition->duration = 0.5f;

    auto load = OpenSceneCtlr::LoadScene("Nowhere");
    ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }, 200, 0.05));
    ASSERT_TRUE(load.IsFaulted());
    // The task keeps the exception until its result is read, and await_resume then rethrows it
    // here.
    EXPECT_THROW(load.await_resume(), SceneNotFoundError);
    EXPECT_EQ(transition->progress(), 0.0f) << "the screen is uncovered before the failure is passed on";
    EXPECT_FALSE(mask->enabled());
}

}  // namespace
