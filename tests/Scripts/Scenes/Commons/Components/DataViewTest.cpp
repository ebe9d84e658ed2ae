/*
 * Checks the base of the data views through an empty view type: its queue of postures, the binding
 * of data and the list of observers. Postures write to a trace shared through the fixture, so
 * their order can be read after any number of frames. A posture runs up to its first wait inside
 * HandlePosture when the view is idle; otherwise it waits for those before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Tasks/Awaitables.h"
#include "Scripts/Scenes/Commons/Components/DataView.h"
#include "tests/Support/EngineFixture.h"

namespace {

using Scenes::Commons::Components::DataView;
using Scenes::Commons::Components::DataViewUpdater;
using Scenes::Commons::Components::IDataView;

struct Thing {};

class ThingView : public DataView<Thing> {};

// Writes its name when it starts, waits a frame, writes it again when it ends.
class StepPosture : public StateMachines::Posture {
public:
    StepPosture(std::vector<std::string>& trace, std::string name) : mTrace(trace), mName(std::move(name)) {}
    Platform::Task<void> Execute() override {
        mTrace.push_back(mName + " start");
        co_await Platform::NextFrame();
        mTrace.push_back(mName + " end");
    }

private:
    std::vector<std::string>& mTrace;
    std::string mName;
};

// Observer and updater in one object: Updater hands out the counter itself, so a notice sent
// through the view lands directly in its two counts.
class Counter : public Cores::Observers::IObserver<DataViewUpdater>, public DataViewUpdater {
public:
    DataViewUpdater* Updater() override { return this; }
    void OnChangeStart(IDataView*) override { ++starts; }
    void OnChangeEnd(IDataView*) override { ++ends; }
    int starts = 0;
    int ends = 0;
};

class DataViewTest : public TestSupport::EngineFixture {
protected:
    std::shared_ptr<ThingView> view = Platform::GameObject::Create("View")->AddComponent<ThingView>();
    std::vector<std::string> trace;
};

TEST_F(DataViewTest, PosturesRunOneAtATimeInOrderAndAnIdleViewStartsAtOnce) {
    view->HandlePosture(std::make_shared<StepPosture>(trace, "a"));
    EXPECT_EQ(trace, (std::vector<std::string>{"a start"}));
    view->HandlePosture(std::make_shared<StepPosture>(trace, "b"));
    view->HandlePosture(std::make_shared<StepPosture>(trace, "c"));
    EXPECT_EQ(trace.size(), 1u) << "a busy view starts nothing";
    // Each posture takes one frame: the first frame ends a and starts b, the second ends b and
    // starts c, the third ends c.
    Frames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"a start", "a end", "b start", "b end", "c start", "c end"}))
        << "the next posture starts in the step in which the previous one ended";
}

TEST_F(DataViewTest, BindingReplacesAndUnbindingClears) {
    auto first = std::make_shared<Thing>();
    auto second = std::make_shared<Thing>();
    // Unloading a view that holds nothing is allowed and completes without a frame.
    EXPECT_TRUE(view->UnloadData().IsCompleted());
    EXPECT_EQ(view->Data(), nullptr);
    (void)view->LoadData(first);
    (void)view->LoadData(second);
    // No frame has run since the two loads, so the binding must change inside the call, and a
    // second load needs no unload before it.
    EXPECT_EQ(view->Data(), second);
    (void)view->UnloadData();
    EXPECT_EQ(view->Data(), nullptr);
}

TEST_F(DataViewTest, ObserversKeepDuplicatesAndLoseOneRegistrationPerRemoval) {
    Counter counter;
    view->AddObserver(&counter);
    view->AddObserver(&counter);
    view->NotifyObserver([&](DataViewUpdater& updater) { updater.OnChangeStart(view.get()); });
    EXPECT_EQ(counter.starts, 2);
    view->RemoveObserver(&counter);
    view->NotifyObserver([&](DataViewUpdater& updater) { updater.OnChangeEnd(view.get()); });
    // Two registrations less one removal leave one, so this notice counts once where the earlier
    // one counted twice.
    EXPECT_EQ(counter.ends, 1);
}

TEST_F(DataViewTest, ADestroyedViewRunsNoMorePostures) {
    view->HandlePosture(std::make_shared<StepPosture>(trace, "a"));
    view->HandlePosture(std::make_shared<StepPosture>(trace, "b"));
    // Posture a is already waiting for its frame and still ends. Posture b is queued and c arrives
    // after the destruction, so neither may start.
    Platform::Destroy(view->gameObject());
    view->HandlePosture(std::make_shared<StepPosture>(trace, "c"));
    view.reset();
    Frames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"a start", "a end"}));
}

}  // namespace
