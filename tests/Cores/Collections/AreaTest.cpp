/*
 * Checks a rink of movable pieces through the notices it sends and the state it leaves behind.
 * Test pieces and a test observer append to one shared log, so an expected list fixes both which
 * calls happen and how the piece's own hooks interleave with the observer's. The fixture points
 * that log at its own vector before each test and detaches the observer afterwards. Tests that
 * compare the log clear it once their setup is done, so only the step under test is seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Cores/Collections/Area.h"
#include "Cores/Collections/Placement.h"
#include "TovikCores/Tools/Errors.h"
#include "tests/Support/ErrorMessage.h"

using namespace Cores;
using namespace Cores::Collections;
using Models::Vector4Int;
using TovikCores::Tools::IndexOutOfRangeError;
using TovikCores::Tools::InvalidCastError;
using TovikCores::Tools::InvalidOperationError;

namespace {

using TestSupport::Message;

// Points at the running fixture's log. It is null outside SetUp to TearDown, and the hooks below
// dereference it unchecked, so pieces may enter or leave a rink only in between.
std::vector<std::string>* gLog = nullptr;

// A movable piece that runs the real Placement behaviour first and then logs the hook under its
// own name.
class Piece : public Placement, public virtual IMovement {
public:
    static std::shared_ptr<Piece> Create(std::string name) { return std::shared_ptr<Piece>(new Piece(std::move(name))); }
    // The constructors are private, so make_shared can't reach them and the copy is made with new.
    std::shared_ptr<Recordables::IRecordable> Backup() const override { return std::shared_ptr<Piece>(new Piece(*this)); }
    void Inserted(IAreaBase* area, Int2 pos) override {
        Placement::Inserted(area, pos);
        gLog->push_back(mName + ".OnInserted " + pos.ToString());
    }
    void Removed() override {
        Placement::Removed();
        gLog->push_back(mName + ".OnRemoved");
    }
    void Offseted(Int2 a, Int2 b) override {
        Placement::Offseted(a, b);
        gLog->push_back(mName + ".OnOffseted " + a.ToString() + " " + b.ToString());
    }
    // Moves the position without logging, so a move appears in the log only as the observer's
    // OnMoveItem.
    void Moved(Int2, Int2 end) override { SetPos(end); }
    std::string mName;

private:
    explicit Piece(std::string name) : mName(std::move(name)) {}
    // The most derived class constructs virtual bases, so they are listed here and start fresh;
    // only the Placement part and the name are copied.
    Piece(const Piece& s) : IRecordable(), IPlacement(), IMovement(), Placement(s), mName(s.mName) {}
};

// A placement that is not an IMovement, used to make InsertObject's cast to the rink's item type
// fail.
class Other : public Placement {
public:
    std::shared_ptr<Recordables::IRecordable> Backup() const override { return std::make_shared<Other>(); }
};

// Observer and updater in one object: Updater returns the object itself, so the rink's notices
// land in the overrides below.
class AreaLog : public Observers::IObserver<RinkItemUpdater<IMovement>>, public RinkItemUpdater<IMovement> {
public:
    RinkItemUpdater<IMovement>* Updater() override { return this; }
    // Casts to a reference, so an item that is not a Piece throws std::bad_cast rather than
    // yielding null.
    static std::string Name(const std::shared_ptr<IMovement>& item) { return dynamic_cast<Piece&>(*item).mName; }
    void OnInsertItem(int x, int y, const std::shared_ptr<IMovement>& item) override {
        gLog->push_back("OnInsertItem " + Name(item) + " " + Int2(x, y).ToString());
    }
    void OnRemoveItem(int x, int y, const std::shared_ptr<IMovement>& item) override {
        gLog->push_back("OnRemoveItem " + Name(item) + " " + Int2(x, y).ToString());
    }
    void OnOffsetItem(Int2 a, Int2 b, const std::shared_ptr<IMovement>& item) override {
        gLog->push_back("OnOffsetItem " + Name(item) + " " + a.ToString() + " " + b.ToString());
    }
    void OnResize(Int2 a, Int2 b, Vector4Int r) override {
        gLog->push_back("OnResize " + a.ToString() + " " + b.ToString() + " " + r.ToString());
    }
    void OnMoveItem(Int2 a, Int2 b, const std::shared_ptr<IMovement>& item) override {
        gLog->push_back("OnMoveItem " + Name(item) + " " + a.ToString() + " " + b.ToString());
    }
};

class AreaTest : public ::testing::Test {
protected:
    void SetUp() override { gLog = &log; }
    // The observer is declared after the rink and so is destroyed before it; detaching here keeps
    // the rink from holding a pointer to a dead observer.
    void TearDown() override {
        rink->RemoveObserver(&observer);
        gLog = nullptr;
    }
    // Replaces the rink without detaching the observer from the previous one, so a test that calls
    // this in a loop detaches it first.
    void Make(int w, int h) {
        rink = Rink<IMovement>::Create(w, h);
        rink->AddObserver(&observer);
    }
    std::vector<std::string> log;
    // A placeholder, so that TearDown has a rink to call even if a test never makes its own.
    std::shared_ptr<IRink<IMovement>> rink = Rink<IMovement>::Create(1, 1);
    AreaLog observer;
};

}  // namespace

TEST_F(AreaTest, InsertReplacesTheOccupantWithNoticesInOrder) {
    Make(2, 2);
    auto a = Piece::Create("a"), b = Piece::Create("b");
    rink->Insert(1, 0, a);
    log.clear();
    rink->Insert(1, 0, b);
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnRemoved", "OnRemoveItem a (1, 0)", "b.OnInserted (1, 0)",
                                             "OnInsertItem b (1, 0)"}));
    EXPECT_EQ(b->Area(), dynamic_cast<IAreaBase*>(rink.get()));
    EXPECT_EQ(a->Area(), nullptr);
    // Removal clears the area but leaves the last position in place.
    EXPECT_EQ(a->Pos(), (Int2{1, 0}));
    EXPECT_EQ(rink->Get(1, 0), b);
}

TEST_F(AreaTest, RefusalsCarryTheirMessagesAndChangeNothing) {
    Make(2, 2);
    auto a = Piece::Create("a");
    // Reading outside the board gives null, while inserting there throws.
    EXPECT_EQ(rink->Get(-1, 0), nullptr);
    EXPECT_EQ(rink->Get(2, 0), nullptr);
    EXPECT_EQ(Message([&] { rink->Insert(-1, 0, a); }), "Pos(-1,0) is out of range.");
    EXPECT_EQ(Message([&] { rink->Insert(2, 0, a); }), "Pos(2,0) is out of range.");
    EXPECT_THROW(rink->Insert(2, 0, a), IndexOutOfRangeError);
    EXPECT_EQ(Message([&] { rink->Remove(1, 1); }), "items[1,1] is null.");
    EXPECT_THROW(rink->Remove(1, 1), InvalidOperationError);
    EXPECT_THROW(rink->InsertObject(0, 0, std::make_shared<Other>()), InvalidCastError);
    EXPECT_EQ(Message([&] { rink->InsertObject(0, 0, std::make_shared<Other>()); }), "item(item) should be T");
    rink->Insert(0, 0, a);
    EXPECT_EQ(Message([&] { rink->Move({0, 0}, {0, 0}, a); }), "start((0, 0))==end((0, 0))");
    EXPECT_EQ(Message([&] { rink->Move({0, 0}, {0, 2}, a); }), "Pos(0,2) is out of range.");
    EXPECT_EQ(rink->Get(0, 0), a);
    // A resize to a negative side, or to two (whose cell count would look positive), is refused.
    log.clear();
    EXPECT_THROW(rink->Resize(Vector4Int(-3, 0, 0, 0)), InvalidOperationError);
    // On the 2 by 2 board this gives -1 by -1, whose product is 1, so each side has to be checked
    // by itself.
    EXPECT_THROW(rink->Resize(Vector4Int(-3, -3, 0, 0)), InvalidOperationError);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(rink->Size(), (Int2{2, 2}));
    EXPECT_EQ(rink->Get(0, 0), a);
    EXPECT_EQ(a->Pos(), (Int2{0, 0}));
}

TEST_F(AreaTest, ResizeOffsetsKeptItemsAndDropsTheRest) {
    struct Case {
        Vector4Int rect;
        std::vector<std::string> log;
        Int2 size;
    };
    // The first component adds or cuts columns on the left, shifting every item by that amount:
    // with -1, a at x 0 would land on -1 and is removed, while b goes from 1 to 0. A resize by
    // zero still reports each item, with equal start and end. OnResize comes last.
    const Case cases[] = {
        {{1, 0, 0, 0},
         {"a.OnOffseted (0, 0) (1, 0)", "OnOffsetItem a (0, 0) (1, 0)", "b.OnOffseted (1, 0) (2, 0)",
          "OnOffsetItem b (1, 0) (2, 0)", "OnResize (2, 1) (3, 1) Vector4Int(1, 0, 0, 0)"},
         {3, 1}},
        {{-1, 0, 0, 0},
         {"a.OnRemoved", "OnRemoveItem a (0, 0)", "b.OnOffseted (1, 0) (0, 0)", "OnOffsetItem b (1, 0) (0, 0)",
          "OnResize (2, 1) (1, 1) Vector4Int(-1, 0, 0, 0)"},
         {1, 1}},
        {{0, 0, 0, 0},
         {"a.OnOffseted (0, 0) (0, 0)", "OnOffsetItem a (0, 0) (0, 0)", "b.OnOffseted (1, 0) (1, 0)",
          "OnOffsetItem b (1, 0) (1, 0)", "OnResize (2, 1) (2, 1) Vector4Int(0, 0, 0, 0)"},
         {2, 1}},
    };
    for (const auto& c : cases) {
        Make(2, 1);
        rink->Insert(0, 0, Piece::Create("a"));
        rink->Insert(1, 0, Piece::Create("b"));
        log.clear();
        rink->Resize(c.rect);
        EXPECT_EQ(log, c.log) << c.rect.ToString();
        EXPECT_EQ(rink->Size(), c.size);
        rink->RemoveObserver(&observer);
    }
    rink->AddObserver(&observer);
}

TEST_F(AreaTest, MovingAGroupWorksInEitherOrder) {
    for (bool leftFirst : {true, false}) {
        Make(3, 1);
        auto l = Piece::Create("l"), r = Piece::Create("r");
        rink->Insert(0, 0, l);
        rink->Insert(1, 0, r);
        if (leftFirst) {
            // Puts l on the cell r still occupies. The next move starts from that cell and must
            // not empty it, or l would be lost; r is passed in because the cell no longer holds
            // it.
            rink->Move({0, 0}, {1, 0}, l);
            rink->Move({1, 0}, {2, 0}, r);
        } else {
            rink->Move({1, 0}, {2, 0}, r);
            rink->Move({0, 0}, {1, 0}, l);
        }
        EXPECT_EQ(rink->Get(0, 0), nullptr);
        EXPECT_EQ(rink->Get(1, 0), l);
        EXPECT_EQ(rink->Get(2, 0), r);
        EXPECT_EQ(l->Pos(), (Int2{1, 0}));
        rink->RemoveObserver(&observer);
    }
    // Leaves the last rink observed again, matching the removal in TearDown.
    rink->AddObserver(&observer);
}

TEST_F(AreaTest, EnumeratesRowsButRecordsColumns) {
    Make(2, 2);
    for (auto cell : {Int2{0, 0}, Int2{1, 0}, Int2{0, 1}, Int2{1, 1}}) rink->Insert(cell.x, cell.y, Piece::Create(cell.ToString()));
    std::vector<std::string> order;
    for (auto& item : *rink) order.push_back(dynamic_cast<Piece&>(*item).mName);
    // Iteration runs x fastest, whereas the recording walk below runs y fastest, so (0, 1) comes
    // before (1, 0) there.
    EXPECT_EQ(order, (std::vector<std::string>{"(0, 0)", "(1, 0)", "(0, 1)", "(1, 1)"}));
    std::vector<std::string> walk;
    rink->GetNestingRecordables([&](Recordables::IRecordable* r) { walk.push_back(dynamic_cast<Piece&>(*r).mName); });
    EXPECT_EQ(walk, (std::vector<std::string>{"(0, 0)", "(0, 1)", "(1, 0)", "(1, 1)"}));
}

TEST_F(AreaTest, UndoPutsTheSamePiecesBackInTheirCells) {
    rink = Rink<IMovement>::Create(2, 1);  // unobserved: the first record has no previous snapshot to report
    auto a = Piece::Create("a");
    rink->Insert(0, 0, a);
    // Records the state with a at (0, 0), which the undo below returns to; the second record holds
    // it at (1, 0).
    rink->Record();
    rink->Move({0, 0}, {1, 0}, a);
    rink->Record();
    rink->Undo();
    // Compares pointers, so undo must restore the very same piece and not a backup copy, along
    // with its own position.
    EXPECT_EQ(rink->Get(0, 0), a);
    EXPECT_EQ(rink->Get(1, 0), nullptr);
    EXPECT_EQ(a->Pos(), (Int2{0, 0}));
    rink->Redo();
    EXPECT_EQ(rink->Get(1, 0), a);
    EXPECT_EQ(a->Pos(), (Int2{1, 0}));
}
