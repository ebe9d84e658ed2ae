/*
 * Checks the order in which the state manager enters and exits queued states, and that it starts
 * anew with each engine run. The test states write their steps into a journal shared with the
 * test, and the journal is compared after each stage.
 */
#include "Scripts/Frameworks/AppStateManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Tasks/Awaitables.h"
#include "tests/Support/EngineFixture.h"
#include "tests/Support/LogCapture.h"

using Frameworks::AppStateManager;

namespace {

using Journal = std::vector<std::string>;

// Writes what happens to it into a journal it shares; its Enter can wait frames or fail.
class JournalState : public AppStates::AppState {
public:
    JournalState(std::shared_ptr<Journal> journal, std::string name, int enterFrames = 0, bool failEnter = false)
        : mJournal(std::move(journal)), mName(std::move(name)), mEnterFrames(enterFrames), mFailEnter(failEnter) {}

    // With no frames to wait, the coroutine runs through without suspending, so both lines can be
    // written before EnqueueState returns. A failing entry throws after its wait and leaves out
    // the "entered" line.
    Platform::Task<void> Enter() override {
        mJournal->push_back(mName + " enter");
        for (int i = 0; i < mEnterFrames; ++i) co_await Platform::NextFrame();
        if (mFailEnter) throw std::runtime_error(mName + " failed");
        mJournal->push_back(mName + " entered");
    }
    Platform::Task<void> Exit() override {
        mJournal->push_back(mName + " exit");
        co_return;
    }

private:
    std::shared_ptr<Journal> mJournal;
    std::string mName;
    int mEnterFrames;
    bool mFailEnter;
};

using AppStateManagerTest = TestSupport::EngineFixture;

}  // namespace

TEST_F(AppStateManagerTest, StatesRunOneAtATimeInOrderAndAFailureDoesNotStopTheQueue) {
    TestSupport::LogCapture log;
    auto journal = std::make_shared<Journal>();
    auto& manager = AppStateManager::GetInstance();
    EXPECT_EQ(&manager, &AppStateManager::GetInstance());

    manager.EnqueueState(std::make_shared<JournalState>(journal, "a"));
    EXPECT_EQ(*journal, (Journal{"a enter", "a entered"})) << "an idle queue enters at once";

    // Leaving a and starting b happens at once; b then waits two frames and throws, while c stays
    // queued.
    manager.EnqueueState(std::make_shared<JournalState>(journal, "b", 2, true));
    manager.EnqueueState(std::make_shared<JournalState>(journal, "c", 1));
    EXPECT_EQ(*journal, (Journal{"a enter", "a entered", "a exit", "b enter"}))
        << "c waits while b's entry waits";

    // Five frames cover b's two and c's one. The expected "b exit" shows that a state whose entry
    // failed is still exited before the next one enters.
    Frames(5);
    EXPECT_EQ(*journal, (Journal{"a enter", "a entered", "a exit", "b enter", "b exit", "c enter", "c entered"}));
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Messages().back().find("b failed"), std::string::npos) << "the failure is reported";
}

TEST_F(AppStateManagerTest, TheNextEngineRunHasANewManagerThatExitsNothingOfTheLastRun) {
    auto journal = std::make_shared<Journal>();
    AppStateManager::GetInstance().EnqueueState(std::make_shared<JournalState>(journal, "a"));
    // The journal belongs to the test and outlives the restart, so an exit of a during shutdown or
    // by the new manager would show up as "a exit".
    Restart();
    AppStateManager::GetInstance().EnqueueState(std::make_shared<JournalState>(journal, "b"));
    EXPECT_EQ(*journal, (Journal{"a enter", "a entered", "b enter", "b entered"}));
}
