/*
 * Checks how a graph of fragments joins, cuts, splits, merges and takes over members, using small
 * fragments that glue to the cells beside them. Every fragment starts in a graph of its own;
 * joining moves it into another, and the graph reports back through callbacks that set the
 * fragment's glue flags and graph pointer. Tests read the outcome from both sides: member order
 * from the graph, flags and ownership from the fragment. Walls between fragments are looked up
 * through a global pointer that the fixture sets before each test and clears after it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Cores/Collections/Graph.h"
#include "Cores/Collections/Placement.h"
#include "TovikCores/Tools/Errors.h"
#include "tests/Support/ErrorMessage.h"

using namespace Cores;
using namespace Cores::Collections;
using TovikCores::Tools::InvalidDataError;
using TovikCores::Tools::InvalidOperationError;

namespace {

using TestSupport::Message;

class Bead;

class Beads final : public Graph<Bead> {
public:
    // The constructors are private, so a graph exists only under a shared_ptr; std::make_shared
    // could not reach them, hence the plain new.
    static std::shared_ptr<Beads> Create(Bead* bead) { return std::shared_ptr<Beads>(new Beads(bead)); }
    std::shared_ptr<Recordables::IRecordable> Backup() const override {
        return std::shared_ptr<Beads>(new Beads(*this));
    }

private:
    explicit Beads(Bead* bead) : Graph(bead) {}
    // The bases named before Graph are virtual, so this class, as the most derived one, constructs
    // them itself; initializers for them inside Graph's copy constructor are ignored here.
    Beads(const Beads& s) : IRecordable(), IGraph(), IGraphOf<Bead>(), Graph(s) {}
};

// A fragment that glues to orthogonal neighbours unless the pair is in the cut set.
std::set<std::pair<int, int>>* gWalls = nullptr;

class Bead final : public Placement, public virtual IFragment {
public:
    static std::shared_ptr<Bead> At(int id, Int2 pos) {
        auto b = std::shared_ptr<Bead>(new Bead(id));
        b->SetPos(pos);
        return b;
    }
    std::shared_ptr<Recordables::IRecordable> Backup() const override { return nullptr; }
    IGraph* GraphBase() const override { return mGraph.get(); }
    // Replaces the bead's share of its old graph. If the bead was the last owner, the old graph
    // dies here, so a caller that still needs it must hold a shared_ptr.
    void Joined(IGraph* graph) override {
        mGraph = graph->SharedGraph();
        ++joined;
    }
    // Leaving a graph puts the bead straight into a fresh one of its own, so GraphBase still has a
    // graph to return.
    void Separated(IGraph*) override {
        mGraph = Beads::Create(this);
        ++separated;
    }
    // An offset with |x| + |y| = 1 is one of the four sides; (1, 1) gives 2 and (0, 0) gives 0, so
    // neither glues. The pair is looked up with the smaller id first, so walls must be stored that
    // way: {0, 1} blocks both directions, {1, 0} would block none.
    bool CanGlue(const IFragment* other) const override {
        auto& b = dynamic_cast<const Bead&>(*other);
        Int2 d = other->Pos() - Pos();
        if (std::abs(d.x) + std::abs(d.y) != 1) return false;
        return !gWalls || !gWalls->count({std::min(id, b.id), std::max(id, b.id)});
    }
    Collections::Glues Glues() const override { return mGlues; }
    void Glued(Int2 d, INeighborhood*) override {
        if (auto* f = mGlues.Side(d)) *f = true;
    }
    void Deglued(Int2 d, INeighborhood*) override {
        if (auto* f = mGlues.Side(d)) *f = false;
    }
    std::string ToString() const override { return "Bead" + std::to_string(id); }

    int id;
    // Both counters run from construction and are not reset, so an expected number includes what
    // building the row caused.
    int joined = 0;
    int separated = 0;

private:
    // The bead hands itself to its graph while still under construction. mGraph is declared last,
    // so the id, counters and glue flags already have their values by then.
    explicit Bead(int id_) : id(id_), mGraph(Beads::Create(this)) {}
    Collections::Glues mGlues;
    std::shared_ptr<IGraph> mGraph;
};

std::vector<int> Ids(const IGraph* graph) {
    std::vector<int> ids;
    for (auto* f : graph->Fragments()) ids.push_back(dynamic_cast<Bead&>(*f).id);
    return ids;
}

// The result owns nothing and dangles once the last shared_ptr to the graph goes. The reference
// cast throws std::bad_cast for a graph of another type.
Beads* Of(const std::shared_ptr<Bead>& b) { return &dynamic_cast<Beads&>(*b->GraphBase()); }
Beads* Of(const std::shared_ptr<IGraph>& g) { return &dynamic_cast<Beads&>(*g); }

class GraphTest : public ::testing::Test {
protected:
    void SetUp() override { gWalls = &walls; }
    void TearDown() override { gWalls = nullptr; }
    // Beads 0.. at the cells, all joined into bead 0's graph.
    std::vector<std::shared_ptr<Bead>> Row(std::vector<Int2> cells) {
        std::vector<std::shared_ptr<Bead>> beads;
        for (auto c : cells) beads.push_back(Bead::At(int(beads.size()), c));
        // Joining in index order fixes the member order the tests compare. A bead may join before
        // it touches a member, as bead 1 at (2, 0) does in the first test.
        for (std::size_t i = 1; i < beads.size(); ++i) Of(beads[0])->Join(beads[i].get());
        return beads;
    }
    std::set<std::pair<int, int>> walls;
};

}  // namespace

TEST_F(GraphTest, JoinGluesTheNewcomerToEveryTouchingMember) {
    auto b = Row({{0, 0}, {2, 0}, {1, 0}});
    auto* g = Of(b[0]);
    EXPECT_EQ(Ids(g), (std::vector<int>{0, 1, 2}));
    // Bead 2 lands between 0 and 1, so one join sets glue on both its sides and on the facing side
    // of each neighbour.
    EXPECT_TRUE(b[2]->Glues().left && b[2]->Glues().right);
    EXPECT_TRUE(b[0]->Glues().right);
    EXPECT_TRUE(b[1]->Glues().left);
    EXPECT_EQ(g->Nodes()[2]->left, g->Nodes()[0].get());
    EXPECT_EQ(Of(b[2]), g);
    EXPECT_EQ(Message([&] { g->Join(b[1].get()); }), "mPlibSets has plib already.");
    EXPECT_EQ(b[0]->Glues().ToString(), "up: False, down: False, left: False, right: True");
}

TEST_F(GraphTest, SlitNeedsNeighbouringMembers) {
    auto b = Row({{0, 0}, {1, 0}, {0, 1}});
    auto* g = Of(b[0]);
    // These cells are two apart. The next pair is near enough, but (-1, 0) holds no member, which
    // is refused as well.
    EXPECT_EQ(Message([&] { g->Slit({0, 0}, {0, 2}); }), "Not near poses.");
    EXPECT_THROW(g->Slit({0, 0}, {-1, 0}), InvalidOperationError);
    g->Slit({1, 0}, {0, 0});
    EXPECT_FALSE(b[0]->Glues().right);
    EXPECT_FALSE(b[1]->Glues().left);
    g->Slit({1, 0}, {0, 0});  // nothing left to cut: still fine
    // Bead 0 still holds on to 2 at (0, 1), so bead 1 alone falls away.
    auto parts = g->Split();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(Ids(parts[0].get()), (std::vector<int>{1}));
}

TEST_F(GraphTest, SplitKeepsThePartOfTheFirstNodeAndYieldsTheOthersInOrder) {
    auto b = Row({{0, 0}, {1, 0}, {2, 0}});
    auto* g = Of(b[0]);
    // A graph in one piece yields an empty list: the part with the first node stays in the same
    // graph object and is not returned.
    EXPECT_TRUE(g->Split().empty());
    EXPECT_EQ(Ids(g).size(), 3u);
    g->Slit({0, 0}, {1, 0});
    g->Slit({1, 0}, {2, 0});
    auto parts = g->Split();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(Ids(g), (std::vector<int>{0}));
    EXPECT_EQ(Ids(parts[0].get()), (std::vector<int>{1}));
    EXPECT_EQ(Ids(parts[1].get()), (std::vector<int>{2}));
    EXPECT_EQ(b[1]->GraphBase(), parts[0].get());
    EXPECT_EQ(b[1]->separated, 2);
}

TEST_F(GraphTest, SplitRegluesEachPartInFillOrder) {
    // An L of four: 0 (0,0), 1 (1,0), 2 (1,1), 3 (2,1); cut 0|1.
    auto b = Row({{0, 0}, {1, 0}, {1, 1}, {2, 1}});
    auto* g = Of(b[0]);
    g->Slit({0, 0}, {1, 0});
    auto parts = g->Split();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(Ids(parts[0].get()), (std::vector<int>{1, 2, 3}));
    // The new graph has to set the glue again: bead 2 touches 1 below it and 3 on its right.
    EXPECT_TRUE(b[2]->Glues().down && b[2]->Glues().right);
}

TEST_F(GraphTest, AnnexTakesEveryMemberAndEmptiesTheOther) {
    auto a = Row({{0, 0}, {1, 0}});
    auto c = Bead::At(10, {1, 1});
    auto d = Bead::At(11, {2, 1});
    Of(c)->Join(d.get());
    // Beads c and d give up this graph when they move, so the test must own it to inspect it
    // afterwards.
    auto other = Of(c)->SharedGraph();
    EXPECT_TRUE(Of(a[0])->IsNeighbor(other.get()));
    Of(a[0])->Annex(other.get());
    EXPECT_EQ(Ids(Of(a[0])), (std::vector<int>{0, 1, 10, 11}));
    EXPECT_EQ(other->Count(), 0u);
    EXPECT_TRUE(c->Glues().down);
    EXPECT_TRUE(a[1]->Glues().up);
    EXPECT_EQ(Message([&] { Of(other)->Join(c.get()); }),
              "mPlibSets should not be empty. (at least one)");
}

TEST_F(GraphTest, CanAnnexAsksTheFragmentsGlueRule) {
    auto a = Bead::At(0, {0, 0});
    auto b = Bead::At(1, {1, 0});
    auto far = Bead::At(2, {2, 2});
    EXPECT_TRUE(Of(a)->CanAnnex(Of(b)));
    EXPECT_FALSE(Of(a)->CanAnnex(Of(far)));
    // The cells are the same as in the first check, so only the glue rule can change the answer.
    walls.insert({0, 1});
    EXPECT_FALSE(Of(a)->CanAnnex(Of(b)));
}

TEST_F(GraphTest, MergeRegluesWhatCanGlue) {
    auto b = Row({{0, 0}, {1, 0}});
    Of(b[0])->Slit({0, 0}, {1, 0});
    // No Split came after the cut, so both beads are still members and can be glued again.
    Of(b[0])->Merge();
    EXPECT_TRUE(b[0]->Glues().right && b[1]->Glues().left);
}

TEST_F(GraphTest, DissolveAndSeparateGiveEachFragmentAGraphOfItsOwn) {
    auto b = Row({{0, 0}, {1, 0}});
    // Dissolve makes both beads drop the graph; without this share, g could dangle before Count is
    // read.
    auto keep = Of(b[0])->SharedGraph();
    auto* g = Of(keep);
    g->Dissolve();
    EXPECT_EQ(g->Count(), 0u);
    EXPECT_NE(b[0]->GraphBase(), b[1]->GraphBase());
    EXPECT_EQ(b[0]->separated, 2);
    EXPECT_EQ(Message([&] { g->Separate(b[0].get()); }), "mPlibSets has not plib.");
}

TEST_F(GraphTest, NeighbourQueriesGoThroughTheVerticalLinkFirst) {
    // 0 (0,0), 1 (0,1), 2 (1,1); and 3 at (1,0) glued to 0 only.
    auto b = Row({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    auto* g = Of(b[0]);
    // Leaves the links 0-1, 1-2 and 0-3. A diagonal goes vertically, then sideways: from 0 by (1,
    // 1) up to 1 and right to 2; from 1 by (1, -1) down to 0 and right to 3. From 3 by (-1, 1) the
    // walk stops at once, though left and then up would reach 1.
    g->Slit({1, 0}, {1, 1});
    EXPECT_EQ(b[0]->GetNeighbor({1, 1}), b[2].get());
    EXPECT_EQ(b[0]->GetNeighbor({0, 1}), b[1].get());
    EXPECT_EQ(b[1]->GetNeighbor({1, -1}), b[3].get());
    EXPECT_EQ(b[3]->GetNeighbor({-1, 1}), nullptr);  // no up link, though bead 1 sits there
    EXPECT_EQ(Message([&] { b[0]->GetNeighbor({2, 0}); }), "Invalid direction");
    auto lone = Bead::At(9, {5, 5});
    EXPECT_EQ(Message([&] { g->GetFragmentNeighbor(lone.get(), {0, 1}); }), "fragment not in graph.");
    EXPECT_THROW(g->GetFragmentNeighbor(lone.get(), {0, 1}), InvalidDataError);
}
