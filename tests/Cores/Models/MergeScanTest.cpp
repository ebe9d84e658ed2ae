// Boards built piece by piece merge their groups exactly as plain scans of every pair of groups
// do: the same annexes in the same order, the same member order and the same glue.

#include <gtest/gtest.h>

#include <random>
#include <unordered_set>
#include <vector>

#include "Cores/Collections/Graph.h"
#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "TovikCores/Tools/Directions.h"
#include "tests/Support/LogCapture.h"

using namespace Cores::Models;

namespace {

// The distinct groups of a layer, each at its first piece in position order.
template <typename TGroup, typename TLayer> std::vector<std::shared_ptr<TGroup>> PlainGroupsOf(const TLayer& layer) {
    std::vector<std::shared_ptr<TGroup>> groups;
    std::unordered_set<TGroup*> seen;
    for (auto& piece : layer)
        if (piece && seen.insert(piece->Graph()).second)
            groups.push_back(std::shared_ptr<TGroup>(piece->Graph()->SharedGraph(), piece->Graph()));
    return groups;
}

template <typename TGroup> bool CanMerge(TGroup& a, TGroup& b) {
    return &a != &b && a.Count() && b.Count() && a.At(0)->Fruit() == b.At(0)->Fruit() && a.CanAnnex(&b);
}

// The replaced piece leaves with its glue; the rest falls into the parts that still hang together.
template <typename TPiece> void Leave(const std::shared_ptr<TPiece>& replaced) {
    if (!replaced || replaced->Graph()->Count() < 2) return;
    auto* group = replaced->Graph();
    Int2 pos = replaced->Pos();
    for (Int2 d : TovikCores::Tools::Directions::Directions4)
        if (replaced->GetNeighbor(d)) group->Slit(pos, pos + d);
    group->Split();
}

// The plate's inserts, merging with the plain scans.
void PlainInsertPlib(IPlate& plate, int x, int y, std::shared_ptr<IPlib> plib) {
    auto* piece = plib.get();
    Leave(std::shared_ptr<IPlib>(plate.GetPlib(x, y)));
    plate.Plibs()->Insert(x, y, std::move(plib));
    piece->Ware(&plate);
    std::vector<std::shared_ptr<ICollage>> awake, asleep;
    for (auto& collage : PlainGroupsOf<ICollage>(*plate.Plibs())) {
        if (collage->IsActive()) awake.push_back(collage);
        else if (collage->IsSleep()) asleep.push_back(collage);
    }
    for (auto& collage : awake) collage->Merge();
    for (auto& collage : asleep) collage->Merge();
    auto pass = [](auto& xs, auto& ys) {
        for (auto& a : xs)
            for (auto& b : ys)
                if (CanMerge(*a, *b)) a->Annex(b.get());
    };
    pass(asleep, asleep);
    pass(awake, awake);
    pass(awake, asleep);
}

void PlainInsertLand(IPlate& plate, int x, int y, std::shared_ptr<ILand> land) {
    Leave(std::shared_ptr<ILand>(plate.GetLand(x, y)));
    plate.Lands()->Insert(x, y, std::move(land));
    auto contours = PlainGroupsOf<IContour>(*plate.Lands());
    for (std::size_t i = 0; i < contours.size(); ++i)
        for (std::size_t j = i + 1; j < contours.size(); ++j)
            if (CanMerge(*contours[i], *contours[j])) contours[i]->Annex(contours[j].get());
}

// Every piece ever made, by index: cell, state, glue flags, its group's members in order and the
// member glued on each side. A link counts only when both nodes hold it: a member that left its
// group leaves its old neighbours pointing at a node that is gone.
template <typename TPiece> std::vector<int> Describe(const std::vector<std::shared_ptr<TPiece>>& pieces) {
    auto indexOf = [&](const TPiece* piece) {
        for (std::size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i].get() == piece) return int(i);
        return -1;
    };
    std::vector<int> d;
    for (auto& piece : pieces) {
        auto glues = piece->Glues();
        d.insert(d.end(), {piece->Pos().x, piece->Pos().y, int(piece->State()), glues.up, glues.down, glues.left,
                           glues.right, -2});
        auto& nodes = dynamic_cast<const Cores::Collections::Graph<TPiece>&>(*piece->Graph()).Nodes();
        for (auto& node : nodes) d.push_back(indexOf(node->content));
        d.push_back(-2);
        for (auto& node : nodes) {
            if (node->content != piece.get()) continue;
            auto member = [&](auto* link, auto back) {
                for (auto& other : nodes)
                    if (other.get() == link && (*other).*back == node.get()) return indexOf(other->content);
                return -1;
            };
            using Node = typename Cores::Collections::Graph<TPiece>::OLNode;
            d.insert(d.end(), {member(node->up, &Node::down), member(node->down, &Node::up),
                               member(node->left, &Node::right), member(node->right, &Node::left)});
        }
    }
    return d;
}

struct Board {
    std::shared_ptr<IPlate> plate;
    std::vector<std::shared_ptr<IPlib>> plibs;
    std::vector<std::shared_ptr<ILand>> lands;
};

}  // namespace

TEST(MergeScan, InsertsMergeAsPlainScansDo) {
    TestSupport::LogCapture quiet;
    std::mt19937 rng(4242);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    for (int trial = 0; trial < 150; ++trial) {
        int w = 2 + pick(6), h = 2 + pick(6);
        Board fast{Plate::Blank(w, h), {}, {}};
        Board plain{Plate::Blank(w, h), {}, {}};
        for (int step = 0; step < 60; ++step) {
            int x = pick(w), y = pick(h);
            int command = pick(20);
            if (command < 11) {
                auto fruit = EFruit(pick(3));
                bool asleep = pick(3) == 0;
                for (auto* board : {&fast, &plain})
                    board->plibs.push_back(asleep ? Plib::Sleep(fruit) : Plib::Normal(fruit));
                fast.plate->InsertPlib(x, y, fast.plibs.back());
                PlainInsertPlib(*plain.plate, x, y, plain.plibs.back());
            } else if (command < 16) {
                auto fruit = EFruit(pick(2));
                for (auto* board : {&fast, &plain}) board->lands.push_back(Land::Normal(fruit));
                fast.plate->InsertLand(x, y, fast.lands.back());
                PlainInsertLand(*plain.plate, x, y, plain.lands.back());
            } else if (command < 18) {
                // A knife between two tiles keeps later neighbours apart.
                int gx = pick(2 * w + 1), gy = pick(2 * h + 1);
                if (gx % 2 == 1 && gy % 2 == 1) continue;
                for (auto* board : {&fast, &plain}) {
                    if (gx % 2 == 0 && gy % 2 == 0) board->plate->InsertGap(gx, gy, Needle::Normal());
                    else board->plate->InsertGap(gx, gy, Blade::Normal());
                }
            } else if (command < 19) {
                // A piece off its layer still counts for its group.
                for (auto* board : {&fast, &plain})
                    if (board->plate->HasPlib(x, y)) board->plate->RemovePlib(x, y);
            } else {
                for (auto* board : {&fast, &plain})
                    if (board->plate->HasLand(x, y)) board->plate->RemoveLand(x, y);
            }
            ASSERT_EQ(Describe(fast.plibs), Describe(plain.plibs)) << "trial " << trial << " step " << step;
            ASSERT_EQ(Describe(fast.lands), Describe(plain.lands)) << "trial " << trial << " step " << step;
        }
    }
}
