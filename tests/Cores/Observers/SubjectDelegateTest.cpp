/*
 * Checks whom a subject notifies, in what order and how often. The first tests use a bare delegate
 * whose listeners write their names to a shared log, so the log shows the order of the calls. The
 * last one uses a Floor in an Area, with one listener at the placement level and one at the
 * recordable level below it, and tells them apart by their counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Cores/Collections/Area.h"
#include "Cores/Models/Grounds.h"

using namespace Cores;
using namespace Cores::Observers;

namespace {

class Ping : public virtual IUpdaterBase {
public:
    virtual void OnPing() {}
};

class Listener : public IObserver<Ping>, public Ping {
public:
    // The log is kept by reference, so it has to outlive the listener.
    Listener(std::vector<std::string>& log, std::string name) : mLog(log), mName(std::move(name)) {}
    Ping* Updater() override { return this; }
    // The name goes in before the callback runs, so the log keeps the order of notices even when
    // the callback changes the registrations.
    void OnPing() override {
        mLog.push_back(mName);
        if (onPing) onPing();
    }
    std::function<void()> onPing;

private:
    std::vector<std::string>& mLog;
    std::string mName;
};

}  // namespace

TEST(SubjectDelegate, RegistrationOrderDuplicatesAndFirstRemoval) {
    std::vector<std::string> log;
    SubjectDelegate<Ping> subject;
    // With nobody registered the call is not made at all, and that is no error.
    subject.NotifyObserver([](Ping& p) { p.OnPing(); });
    Listener a(log, "a"), b(log, "b");
    subject.AddObserver(&a);
    subject.AddObserver(&b);
    subject.AddObserver(&a);
    subject.NotifyObserver([](Ping& p) { p.OnPing(); });
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    log.clear();
    // From a, b, a the first removal takes the front entry and leaves b, a; the second leaves b.
    // Adding a once more puts it behind b, hence the expected b, a.
    subject.RemoveObserver(&a);
    subject.RemoveObserver(&a);
    subject.RemoveObserver(&a);  // not registered any more: no error
    subject.AddObserver(&a);
    subject.NotifyObserver([](Ping& p) { p.OnPing(); });
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}

TEST(SubjectDelegate, NotifiesOverACopyTakenFirst) {
    std::vector<std::string> log;
    SubjectDelegate<Ping> subject;
    Listener a(log, "a"), b(log, "b"), c(log, "c");
    // Runs in the middle of a round. The round still reaches b, just removed, and not c, just
    // added; both changes show in the next round.
    a.onPing = [&] {
        subject.RemoveObserver(&b);
        subject.AddObserver(&c);
    };
    subject.AddObserver(&a);
    subject.AddObserver(&b);
    subject.NotifyObserver([](Ping& p) { p.OnPing(); });
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    log.clear();
    // Without this the second round would register c once more.
    a.onPing = nullptr;
    subject.NotifyObserver([](Ping& p) { p.OnPing(); });
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
}

namespace {

// Hears every event of a ground: recordable and placement levels.
class GroundListener : public IObserver<Models::TileUpdater>, public Models::TileUpdater {
public:
    Models::TileUpdater* Updater() override { return this; }
    void OnChange(Recordables::IRecordable*, Recordables::IRecordable*) override { ++changes; }
    void OnInserted(Collections::IAreaBase*, Int2) override { ++inserts; }
    int changes = 0;
    int inserts = 0;
};

class ChangeListener : public IObserver<Recordables::RecordableUpdater>, public Recordables::RecordableUpdater {
public:
    Recordables::RecordableUpdater* Updater() override { return this; }
    void OnChange(Recordables::IRecordable*, Recordables::IRecordable*) override { ++changes; }
    int changes = 0;
};

}  // namespace

TEST(SubjectDelegate, AddingAtALevelRegistersAtEveryBaseLevel) {
    auto area = Collections::Area<Models::IGround>::Create(2, 2);
    auto floor = Models::Floor::Normal();
    GroundListener all;
    ChangeListener onlyChanges;
    floor->AddObserver(&all);
    floor->AddObserver(&onlyChanges);
    area->Insert(1, 1, floor);
    EXPECT_EQ(all.inserts, 1);
    // Both come off before the first record, because a first record has no earlier snapshot to
    // name to an observer.
    floor->RemoveObserver(&all);
    floor->RemoveObserver(&onlyChanges);
    area->Record();  // observers are attached after the first record
    floor->AddObserver(&all);
    floor->AddObserver(&onlyChanges);
    area->Record();
    EXPECT_EQ(all.changes, 1);
    EXPECT_EQ(onlyChanges.changes, 1);
    // One removal takes the listener off the base level as well: its change count stays at 1 while
    // the other one goes on to 2.
    floor->RemoveObserver(&all);
    area->Record();
    EXPECT_EQ(all.changes, 1);
    EXPECT_EQ(onlyChanges.changes, 2);
    floor->RemoveObserver(&onlyChanges);
}
