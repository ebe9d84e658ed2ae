/*
 * Checks the stack of scene names behind loading, stepping back and reloading. The top name is the
 * current scene and the one below it is the parent, so stepping back needs at least two names.
 * Loading pushes a name, stepping back removes one and loads the scene below, and reloading leaves
 * the stack as it is. The tests compare the stack with the scene that is really active, since the
 * two can differ while a load is under way.
 */
#include "TovikCores/Tools/SceneStacker.h"

#include <gtest/gtest.h>

#include "Platform/Engine/SceneManager.h"
#include "TovikCores/Tools/Errors.h"
#include "tests/Support/EngineFixture.h"

using Platform::SceneManager;
using TovikCores::Tools::SceneStacker;

namespace {

// The stack is process-wide; the fixture's engine shutdown empties it after each test.
class SceneStackerTest : public TestSupport::EngineFixture {
protected:
    SceneStackerTest() { RegisterScenes(); }
    // Scenes are registered for one run of the engine.
    static void RegisterScenes() {
        // The scenes are empty because only their names matter here.
        for (const char* name : {"Splash", "Main", "Game", "Workshop"}) SceneManager::Register(name, [] {});
    }
    // A failed ASSERT leaves only this helper, and the test that called it goes on. The task is
    // taken by value, so a task held in a variable has to be moved in.
    void Await(Platform::Task<void> task) {
        ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
        ASSERT_FALSE(task.IsFaulted());
    }
};

}  // namespace

TEST_F(SceneStackerTest, TypicalRun) {
    // An empty name still uses up the one call that counts. Had "Splash" been pushed by the next
    // line, it would be the parent of "Main" further down.
    SceneStacker::InitScene(std::nullopt);
    SceneStacker::InitScene("Splash");  // only the first call counts
    EXPECT_FALSE(SceneStacker::CanBackScene());
    EXPECT_EQ(SceneStacker::GetParentScene(), std::nullopt);

    Await(SceneStacker::LoadSceneAsync("Main"));
    EXPECT_EQ(SceneStacker::GetParentScene(), std::nullopt);
    EXPECT_FALSE(SceneStacker::CanBackScene());

    // The task is held instead of awaited, so the stack and the active scene can be read in the
    // middle of the load.
    auto game = SceneStacker::LoadSceneAsync("Game");
    EXPECT_EQ(SceneStacker::GetParentScene(), "Main") << "pushed before the load is done";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
    Await(std::move(game));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");

    Await(SceneStacker::BackSceneAsync());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
    EXPECT_FALSE(SceneStacker::CanBackScene());

    // The stack grows from Main to Main, Workshop, Game. Stepping back removes Game, so Workshop
    // is active and Main is its parent.
    Await(SceneStacker::LoadSceneAsync("Workshop"));
    Await(SceneStacker::LoadSceneAsync("Game"));
    EXPECT_EQ(SceneStacker::GetParentScene(), "Workshop");
    // This form needs no frames: the active scene has changed by the next line.
    SceneStacker::BackScene();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Workshop");
    EXPECT_EQ(SceneStacker::GetParentScene(), "Main");
}

TEST_F(SceneStackerTest, SecondInitDoesNothingAndOneNameCannotStepBack) {
    SceneStacker::InitScene("Main");
    SceneStacker::InitScene("Game");
    EXPECT_FALSE(SceneStacker::CanBackScene());
    auto back = SceneStacker::BackSceneAsync();
    EXPECT_TRUE(back.IsCompleted()) << "completes at once";
    SceneStacker::BackScene();
    Frames(2);
    // InitScene only records a name and loads nothing, so there is still no active scene.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "") << "nothing was loaded";
}

TEST_F(SceneStackerTest, SameNameTwiceStacksTwiceAndReloadKeepsTheStack) {
    Await(SceneStacker::LoadSceneAsync("Game"));
    Await(SceneStacker::LoadSceneAsync("Game"));
    // Equal names are not merged: the stack is Game, Game, so Game is its own parent.
    EXPECT_EQ(SceneStacker::GetParentScene(), "Game");
    Await(SceneStacker::ReloadSceneAsync());
    EXPECT_EQ(SceneStacker::GetParentScene(), "Game");
    EXPECT_TRUE(SceneStacker::CanBackScene());
}

TEST_F(SceneStackerTest, ReloadOnAnEmptyStackFailsAndUnknownSceneIsNotPushed) {
    EXPECT_THROW(SceneStacker::ReloadScene(), TovikCores::Tools::InvalidOperationError);
    // The same failure arrives through the task here, while the direct call above throws.
    auto reload = SceneStacker::ReloadSceneAsync();
    EXPECT_TRUE(reload.IsFaulted());
    auto unknown = SceneStacker::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(unknown.IsFaulted());
    // The reload still fails as it did on the empty stack, so "Nowhere" left no entry behind.
    EXPECT_THROW(SceneStacker::ReloadScene(), TovikCores::Tools::InvalidOperationError);
}

TEST_F(SceneStackerTest, TheNextEngineRunStartsWithAnEmptyUninitialisedStack) {
    SceneStacker::InitScene("Main");
    Await(SceneStacker::LoadSceneAsync("Game"));
    Restart();
    // The registrations belong to the engine run that has just ended, so the load below needs them
    // made again.
    RegisterScenes();
    EXPECT_EQ(SceneStacker::GetParentScene(), std::nullopt);
    EXPECT_THROW(SceneStacker::ReloadScene(), TovikCores::Tools::InvalidOperationError);
    SceneStacker::InitScene("Workshop");
    Await(SceneStacker::LoadSceneAsync("Game"));
    // The stack is Workshop, Game. Had the old stack lived on, InitScene would have been ignored
    // and the parent would be the earlier Game.
    EXPECT_EQ(SceneStacker::GetParentScene(), "Workshop") << "InitScene counts again";
}
