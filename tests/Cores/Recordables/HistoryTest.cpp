/*
 * Exercises turn histories at two levels. Counter is a small recordable that can nest others, and
 * through it the tests drive Record, Undo, Redo and Reset and watch the values, the turns and the
 * notices. The later tests use History<int> directly, where the caller names the turns, and the
 * last one compares it step by step with a plain list. Observers are attached after the first
 * record, except where its refusal is the point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "Cores/Recordables/RecordableObject.h"
#include "TovikCores/Tools/Errors.h"

using namespace Cores::Recordables;
using Cores::Observers::IObserver;

namespace {

// A counter that nests other counters.
class Counter : public RecordableObject {
public:
    // The constructor is private, so every Counter is held by a shared_ptr from the start.
    static std::shared_ptr<Counter> Create(int value = 0) { return std::shared_ptr<Counter>(new Counter(value)); }

    void GetNestingRecordables(const NestingVisitor& visit) override {
        // A child listed twice is visited twice; the nesting test relies on that.
        for (auto& child : children) visit(child.get());
    }
    std::shared_ptr<IRecordable> Backup() const override { return std::shared_ptr<Counter>(new Counter(*this)); }
    // Copies one way only, from source to target. The children are not part of the state, so an
    // undo leaves the list as it is.
    void Change(IRecordable& source, IRecordable& target) override {
        RecordableObject::Change(source, target);
        As<Counter>(target).value = As<Counter>(source).value;
    }

    int value;
    std::vector<std::shared_ptr<Counter>> children;

private:
    explicit Counter(int v) : value(v) {}
    // A snapshot starts with value 0 and no children, so a right number in it can only have come
    // through Change. IRecordable is a virtual base, which this most derived class has to
    // construct itself.
    Counter(const Counter& source) : IRecordable(), RecordableObject(source), value(0) {}
};

class Changes : public IObserver<RecordableUpdater>, public RecordableUpdater {
public:
    RecordableUpdater* Updater() override { return this; }
    void OnChange(IRecordable* start, IRecordable* end) override {
        // The values are copied at the time of the notice, so later changes to the objects don't
        // alter what was seen.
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
    // The undo went back to turn 1, so this record becomes turn 2 and takes the place of the one
    // that held 2. The turns now hold 0, 1, 5.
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
    // The turns now hold 0, 1, 0. Reset moves forward to turn 2 instead of back to turn 0, which
    // is why the undo below finds the 1 again.
    c->Reset();
    EXPECT_EQ(c->value, 0);
    EXPECT_EQ(c->GetHistory()->Turn(), 2);
    // Compares the stored snapshots themselves, not their values: the reset adds a turn but no new
    // snapshot.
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
    // In order: the record, the undo, the redo and the reset, each as the value left and the value
    // reached.
    EXPECT_EQ(changes.seen, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {0, 1}, {1, 0}}));
    c->RemoveObserver(&changes);
}

TEST(History, NestedObjectsFollowTheRootTurnAndAreStoredOncePerTurn) {
    auto root = Counter::Create(0);
    auto child = Counter::Create(10);
    // The same child twice, to separate storing from notifying: turn 1 is stored once, so the
    // count is 2, yet the observer hears the step twice.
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
    // The history of the late child holds turn 1 alone, so it has nothing to go back to, although
    // the root has a turn 0.
    EXPECT_FALSE(late->Undoable());
    child->RemoveObserver(&changes);
}

TEST(History, MissingTurnsAreOutOfRange) {
    auto c = Counter::Create(0);
    EXPECT_THROW(c->Undo(), TovikCores::Tools::IndexOutOfRangeError);
    c->Record();
    EXPECT_THROW(c->Undo(), TovikCores::Tools::IndexOutOfRangeError);
    EXPECT_THROW(c->Redo(), TovikCores::Tools::IndexOutOfRangeError);
    // The refused steps left the value as it was.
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
    // Turns may be skipped: the history now holds 0, 1 and 3.
    h.Record(3, 103);
    EXPECT_EQ(h.Get(1), 101);
    EXPECT_EQ(h.Get(3), 103);
    // A turn in a gap is refused, not answered with a neighbour.
    EXPECT_THROW(h.Get(2), TovikCores::Tools::IndexOutOfRangeError);
    EXPECT_EQ(h.Goto(1), 101);
    EXPECT_TRUE(h.Undoable());
    EXPECT_TRUE(h.Redoable());
    // Turn 1 is current after the Goto, so the item 5 is ignored. A record at any other turn would
    // drop what lies at or after it.
    h.Record(1, 5);  // current: no change, the later turn stays
    EXPECT_EQ(h.Count(), 3u);
}

// Random records, gotos and drops, against the turns written out as a plain list: every answer
// agrees, and a record or drop that says no record went leaves every dropped turn's record named.
TEST(History, RunsAnswerAsAPlainListOfTurns) {
    std::mt19937 rng(91);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    for (int trial = 0; trial < 200; ++trial) {
        History<int> h;
        std::vector<std::pair<int, int>> list;  // (turn, record), turns ascending
        int turn = -1;
        // The pointer leads into the list and holds only until the list changes.
        auto find = [&](int t) {
            auto it = std::find_if(list.begin(), list.end(), [&](auto& entry) { return entry.first == t; });
            return it == list.end() ? nullptr : &*it;
        };
        // The turns ascend, so taking entries off the back is enough. What was dropped is returned
        // for the check on the answer of the history.
        auto dropFrom = [&](int t) {
            std::vector<int> gone;
            while (!list.empty() && list.back().first >= t) gone.push_back(list.back().second), list.pop_back();
            return gone;
        };
        // True for an empty list of records, so a step that drops nothing may answer either way.
        auto allNamed = [&](const std::vector<int>& records) {
            return std::all_of(records.begin(), records.end(), [&](int r) {
                return std::any_of(list.begin(), list.end(), [&](auto& entry) { return entry.second == r; });
            });
        };
        for (int step = 0; step < 60; ++step) {
            int op = pick(10);
            int last = list.empty() ? -1 : list.back().second;
            if (op < 7) {
                // Three times in four the next turn. Otherwise anything from 0 to turn + 2: an
                // earlier turn drops the later ones, the current one is ignored, and turn + 2
                // leaves a gap.
                int t = pick(4) ? turn + 1 : pick(turn + 3);
                // Repeats the last record a third of the time, so that equal records stand side by
                // side; otherwise mostly one higher, and sometimes a number from 0 to 7 that may
                // have been used before.
                int item = pick(3) == 0 ? last : pick(3) ? last + 1 : pick(8);
                bool said = h.Record(t, item);
                if (t != turn) {
                    turn = t;
                    auto gone = dropFrom(t);
                    list.push_back({t, item});
                    // Only a false answer is tested: each dropped record must then still stand in
                    // the list. The new entry is already in it, so replacing a 4 with another 4
                    // may answer false.
                    EXPECT_TRUE(said || allNamed(gone)) << trial << ":" << step;
                }
            } else if (op < 9 && !list.empty()) {
                int t = list[std::size_t(pick(int(list.size())))].first;
                EXPECT_EQ(h.Goto(t), find(t)->second);
                turn = t;
            } else {
                // Also reached when the list is empty. Dropping the current turn leaves the turn
                // number alone, so the history can stand on a turn without a record.
                int t = pick(turn + 2);
                auto gone = dropFrom(t);
                bool said = h.Drop(t);
                EXPECT_TRUE(said || allNamed(gone)) << trial << ":" << step;
            }
            ASSERT_EQ(h.Turn(), turn);
            ASSERT_EQ(h.Empty(), list.empty());
            ASSERT_EQ(h.Count(), list.size());
            // Reaches past both ends, so missing turns are asked for as well as stored ones.
            for (int t = -1; t <= turn + 2; ++t) {
                if (auto* entry = find(t)) ASSERT_EQ(h.Get(t), entry->second) << trial << ":" << step << " turn " << t;
                else ASSERT_THROW(h.Get(t), TovikCores::Tools::IndexOutOfRangeError) << trial << ":" << step;
            }
            // Null when the current turn was dropped. It is tested first in each condition below,
            // which also keeps front() and back() off an empty list.
            auto* current = find(turn);
            ASSERT_EQ(h.Undoable(), current && turn > list.front().first);
            ASSERT_EQ(h.Redoable(), current && turn < list.back().first);
            // Needs a record at turn 0 and a current record that differs from it. Standing on a
            // later turn with an equal record is not enough.
            ASSERT_EQ(h.Resetable(), current && list.front().first == 0 && turn != 0 && current->second != list.front().second);
            if (!list.empty()) {
                int largest = std::max_element(list.begin(), list.end(), [](auto& a, auto& b) { return a.second < b.second; })->second;
                ASSERT_EQ(h.Largest(), largest);
            }
        }
    }
}
