#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Cores/Recordables/RecordableObject.h"
#include "TovikCores/Tools/Errors.h"

using namespace Cores::Recordables;
using Cores::Observers::IObserver;

namespace {

// A counter that nests other counters.
class Counter : public RecordableObject {
public:
    static std::shared_ptr<Counter> Create(int value = 0) { return std::shared_ptr<Counter>(new Counter(value)); }

    void GetNestingRecordables(const NestingVisitor& visit) override {
        for (auto& child : children) visit(child.get());
    }
    std::shared_ptr<IRecordable> Backup() const override { return std::shared_ptr<Counter>(new Counter(*this)); }
    void Change(IRecordable& source, IRecordable& target) override {
        RecordableObject::Change(source, target);
        As<Counter>(target).value = As<Counter>(source).value;
    }

    int value;
    std::vector<std::shared_ptr<Counter>> children;

private:
    explicit Counter(int v) : value(v) {}
    Counter(const Counter& source) : IRecordable(), RecordableObject(source), value(0) {}
};

class Changes : public IObserver<RecordableUpdater>, public RecordableUpdater {
public:
    RecordableUpdater* Updater() override { return this; }
    void OnChange(IRecordable* start, IRecordable* end) override {
        seen.push_back({dynamic_cast<Counter&>(*start).value, dynamic_cast<Counter&>(*end).value});
    }
    std::vector<std::pair<int, int>> seen;
};

}  // namespace

TEST(History, RecordAfterUndoDropsTheUndoneTurns) {
    auto c = Counter::Create(0);
    c->Record();
    c->value = 1;
    c->Record();
    c->value = 2;
    c->Record();
    c->Undo();
    EXPECT_EQ(c->value, 1);
    EXPECT_TRUE(c->Redoable());
    c->value = 5;
    c->Record();
    EXPECT_EQ(c->GetHistory()->Turn(), 2);
    EXPECT_EQ(c->GetHistory()->Count(), 3u);
    EXPECT_FALSE(c->Redoable());
    c->Undo();
    c->Redo();
    EXPECT_EQ(c->value, 5);
}

TEST(History, ResetIsATurnThatStoresTheFirstSnapshotAgain) {
    auto c = Counter::Create(0);
    c->Record();
    EXPECT_FALSE(c->Undoable());
    EXPECT_FALSE(c->Redoable());
    EXPECT_FALSE(c->Resetable());
    c->value = 1;
    c->Record();
    EXPECT_TRUE(c->Resetable());
    c->Reset();
    EXPECT_EQ(c->value, 0);
    EXPECT_EQ(c->GetHistory()->Turn(), 2);
    EXPECT_EQ(c->GetHistory()->Get(2), c->GetHistory()->Get(0));
    EXPECT_FALSE(c->Resetable());
    EXPECT_TRUE(c->Undoable());
    c->Undo();
    EXPECT_EQ(c->value, 1);
    EXPECT_TRUE(c->Resetable());
    c->Redo();  // back on the reset turn: the first snapshot itself
    EXPECT_FALSE(c->Resetable());
}

TEST(History, OnChangeNamesTheSnapshotsAroundEachStep) {
    auto c = Counter::Create(0);
    c->Record();
    Changes changes;
    c->AddObserver(&changes);
    c->value = 1;
    c->Record();
    c->Undo();
    c->Redo();
    c->Reset();
    EXPECT_EQ(changes.seen, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {0, 1}, {1, 0}}));
    c->RemoveObserver(&changes);
}

TEST(History, NestedObjectsFollowTheRootTurnAndAreStoredOncePerTurn) {
    auto root = Counter::Create(0);
    auto child = Counter::Create(10);
    root->children = {child, child};
    root->Record();
    Changes changes;
    child->AddObserver(&changes);
    child->value = 11;
    root->Record();
    EXPECT_EQ(child->GetHistory()->Count(), 2u);
    EXPECT_EQ(changes.seen, (std::vector<std::pair<int, int>>{{10, 11}, {10, 11}}));
    root->Undo();
    EXPECT_EQ(child->value, 10);

    auto late = Counter::Create(7);
    root->children.push_back(late);
    root->Record();  // turn 1 again, the late child starts its history there
    EXPECT_EQ(late->GetHistory()->Turn(), 1);
    EXPECT_FALSE(late->Undoable());
    child->RemoveObserver(&changes);
}

TEST(History, MissingTurnsAreOutOfRange) {
    auto c = Counter::Create(0);
    EXPECT_THROW(c->Undo(), TovikCores::Tools::IndexOutOfRangeError);
    c->Record();
    EXPECT_THROW(c->Undo(), TovikCores::Tools::IndexOutOfRangeError);
    EXPECT_THROW(c->Redo(), TovikCores::Tools::IndexOutOfRangeError);
    EXPECT_EQ(c->value, 0);
    // Observed at the first record, the missing previous snapshot is refused.
    auto fresh = Counter::Create(0);
    Changes changes;
    fresh->AddObserver(&changes);
    EXPECT_THROW(fresh->Record(), TovikCores::Tools::IndexOutOfRangeError);
    fresh->RemoveObserver(&changes);
}

TEST(History, BinarySearchAndPositions) {
    History<int> h;
    EXPECT_EQ(h.Turn(), -1);
    h.Record(0, 100);
    h.Record(1, 101);
    h.Record(1, 999);  // the current turn: nothing happens
    h.Record(3, 103);
    EXPECT_EQ(h.Get(1), 101);
    EXPECT_EQ(h.Get(3), 103);
    EXPECT_THROW(h.Get(2), TovikCores::Tools::IndexOutOfRangeError);
    EXPECT_EQ(h.Goto(1), 101);
    EXPECT_TRUE(h.Undoable());
    EXPECT_TRUE(h.Redoable());
    h.Record(1, 5);  // current: no change, the later turn stays
    EXPECT_EQ(h.Count(), 3u);
}
