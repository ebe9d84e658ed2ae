#pragma once
// The board's rules written out plainly for the tests to compare the engine against: the merges
// after an insert, and a whole swipe, each a direct reading of the rules with scans of every group
// and every Plib, through the pieces' and groups' own operations. And a description of pieces that
// two boards built alike can be compared by.

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Cores/Collections/Graph.h"
#include "Cores/Models/Plate.h"
#include "Cores/Tools/CollageEx.h"
#include "Cores/Tools/WareEx.h"
#include "TovikCores/Tools/Directions.h"

namespace TestSupport {

// A board and the pieces put on it, kept so that a test can compare two boards built alike.
struct Board {
    std::shared_ptr<Cores::Models::IPlate> plate;
    std::vector<std::shared_ptr<Cores::Models::IPlib>> plibs;
    std::vector<std::shared_ptr<Cores::Models::ILand>> lands;
};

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

inline void PlainMergeCollages(Cores::Models::IPlate& plate) {
    using Cores::Models::ICollage;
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

inline void PlainMergeContours(Cores::Models::IPlate& plate) {
    auto contours = PlainGroupsOf<Cores::Models::IContour>(*plate.Lands());
    for (std::size_t i = 0; i < contours.size(); ++i)
        for (std::size_t j = i + 1; j < contours.size(); ++j)
            if (CanMerge(*contours[i], *contours[j])) contours[i]->Annex(contours[j].get());
}

// The replaced piece leaves with its glue; the rest falls into the parts that still hang together.
template <typename TPiece> void PlainLeave(const std::shared_ptr<TPiece>& replaced) {
    if (!replaced || replaced->Graph()->Count() < 2) return;
    auto* group = replaced->Graph();
    Int2 pos = replaced->Pos();
    for (Int2 d : TovikCores::Tools::Directions::Directions4)
        if (replaced->GetNeighbor(d)) group->Slit(pos, pos + d);
    group->Split();
}

// The plate's inserts, merging with the plain scans.
inline void PlainInsertPlib(Cores::Models::IPlate& plate, int x, int y, std::shared_ptr<Cores::Models::IPlib> plib) {
    auto* piece = plib.get();
    PlainLeave(std::shared_ptr<Cores::Models::IPlib>(plate.GetPlib(x, y)));
    plate.Plibs()->Insert(x, y, std::move(plib));
    piece->Ware(&plate);
    PlainMergeCollages(plate);
}

inline void PlainInsertLand(Cores::Models::IPlate& plate, int x, int y, std::shared_ptr<Cores::Models::ILand> land) {
    PlainLeave(std::shared_ptr<Cores::Models::ILand>(plate.GetLand(x, y)));
    plate.Lands()->Insert(x, y, std::move(land));
    PlainMergeContours(plate);
}

// What a plain swipe raised besides moving.
enum class PlainTrigger { None, Exit, Teleport, Completed };

struct PlainSwipeResult {
    bool moved = false;
    PlainTrigger trigger = PlainTrigger::None;
};

// One swipe of a recorded, active plate by the rules, except that the plate's own state is left as it
// is (the result tells when the swipe completes it).
inline PlainSwipeResult PlainSwipe(Cores::Models::IPlate& plate, Int2 d) {
    using namespace Cores::Models;
    using Cores::Tools::CollageEx;
    auto collages = PlainGroupsOf<ICollage>(*plate.Plibs());
    std::vector<ICollage*> flingable, sleeping, pushed;
    std::vector<std::shared_ptr<ICollage>> splitOff;
    for (auto& c : collages) {
        if (c->IsActive()) flingable.push_back(c.get());
        else if (c->IsSleep()) sleeping.push_back(c.get());
    }
    auto contains = [](const std::vector<ICollage*>& list, ICollage* c) {
        return std::find(list.begin(), list.end(), c) != list.end();
    };
    // Stops the first flinging group with a Plib that fails.
    auto stopFirst = [&](auto&& fails) {
        for (auto* c : flingable) {
            if (!c->IsFlinging()) continue;
            for (std::size_t i = 0; i < c->Count(); ++i) {
                if (fails(*c->At(i))) {
                    CollageEx::RollbackSlideThenEndFling(*c);
                    return true;
                }
            }
        }
        return false;
    };
    auto slideOut = [&](IPlib& p) {
        auto& ground = plate.GetGround(p.Pos().x, p.Pos().y);
        return !ground || !ground->CanSlideOut(d, p);
    };
    auto crossGap = [&](IPlib& p) {
        Int2 g = Cores::Tools::GapEx::GetGapPosBetweenTiles(p.Pos(), p.Pos() + d);
        auto& gap = plate.GetGap(g.x, g.y);
        return gap && !gap->CanSlideCross();
    };
    auto boundary = [&](IPlib& p) { return !plate.Plibs()->Contains(p.Pos().x, p.Pos().y); };
    auto slideIn = [&](IPlib& p) {
        auto& ground = plate.GetGround(p.Pos().x, p.Pos().y);
        return !ground || !ground->CanSlideIn(d);
    };
    // The groups with a Plib on each cell, in the order given.
    auto cells = [](const std::vector<ICollage*>& groups) {
        std::map<std::pair<int, int>, std::vector<ICollage*>> at;
        for (auto* c : groups)
            for (std::size_t i = 0; i < c->Count(); ++i) at[{c->At(i)->Pos().x, c->At(i)->Pos().y}].push_back(c);
        return at;
    };
    // The first of the groups at its cells, in their order, that is not c and passes keep.
    auto firstMet = [](const std::map<std::pair<int, int>, std::vector<ICollage*>>& at, const std::vector<ICollage*>& order,
                       ICollage* c, auto&& keep) -> ICollage* {
        std::size_t best = order.size();
        for (std::size_t i = 0; i < c->Count(); ++i) {
            auto it = at.find({c->At(i)->Pos().x, c->At(i)->Pos().y});
            if (it == at.end()) continue;
            for (auto* other : it->second) {
                auto k = std::size_t(std::find(order.begin(), order.end(), other) - order.begin());
                if (other != c && keep(other) && k < best) best = k;
            }
        }
        return best < order.size() ? order[best] : nullptr;
    };
    auto findPush = [&]() -> ICollage* {
        auto at = cells(sleeping);
        for (auto* c1 : flingable) {
            if (!c1->IsFlinging() || c1->IsSlidedInFlinging()) continue;
            if (auto* c2 = firstMet(at, sleeping, c1, [&](ICollage* c) { return !contains(pushed, c); })) return c2;
        }
        return nullptr;
    };
    auto checkOverlapping = [&] {
        std::vector<ICollage*> all;
        for (auto& c : collages) all.push_back(c.get());
        for (auto& c : splitOff) all.push_back(c.get());
        auto at = cells(all);
        for (auto* c1 : flingable) {
            if (!c1->IsFlinging()) continue;
            if (firstMet(at, all, c1, [](ICollage*) { return true; })) {
                CollageEx::RollbackSlideThenEndFling(*c1);
                return false;
            }
        }
        return true;
    };
    auto processSplit = [&] {
        std::vector<IKnife*> knives;
        for (auto& gap : *plate.Gaps())
            if (auto* knife = dynamic_cast<IKnife*>(gap.get())) knives.push_back(knife);
        if (knives.empty()) return;
        auto has = [](ICollage& c, Int2 p) {
            for (std::size_t i = 0; i < c.Count(); ++i)
                if (c.At(i)->Pos() == p) return true;
            return false;
        };
        std::vector<ICollage*> cut;
        for (auto* c : flingable) {
            if (!c->IsFlinging()) continue;
            Int2 slide = c->GetSlideDirection();
            for (auto* knife : knives) {
                for (auto [p1, p2] : knife->GetSlitPairs(slide)) {
                    if (has(*c, p1) && has(*c, p2)) {
                        c->Slit(p1, p2);
                        cut.push_back(c);
                    }
                }
            }
        }
        for (auto* c : cut) {
            for (auto& part : c->Split()) {
                auto piece = std::dynamic_pointer_cast<ICollage>(part);
                flingable.push_back(piece.get());
                splitOff.push_back(piece);
            }
        }
    };

    for (auto& c : collages) c->BeginFling(d);
    bool changed = false;
    if (!flingable.empty()) {
        for (int counter = 0;;) {
            for (auto* c : flingable)
                if (c->IsFlinging()) c->BeginSlide();
            while (stopFirst(slideOut) || stopFirst(crossGap)) {}
            for (auto* c : flingable)
                if (c->IsFlinging()) c->Slide();
            ICollage* push = nullptr;
            while (true) {
                if (stopFirst(boundary) || stopFirst(slideIn)) continue;
                if ((push = findPush())) break;
                if (!checkOverlapping()) continue;
                processSplit();
                break;
            }
            if (push) {
                for (auto* c : flingable)
                    if (c->IsFlinging()) c->RollbackSlide();
                flingable.push_back(push);
                pushed.push_back(push);
                continue;
            }
            for (auto* c : flingable) {
                if (!c->IsFlinging()) continue;
                c->CommitSlide();
                changed = true;
            }
            std::erase_if(flingable, [](ICollage* c) { return !c->IsFlinging(); });
            if (counter > 62) break;
            ++counter;
            if (flingable.empty()) break;
        }
    }
    for (auto& c : collages)
        if (c->IsFlinging()) c->EndFling();
    for (auto& c : splitOff)
        if (c->IsFlinging()) c->EndFling();

    std::vector<ICollage*> awake;
    for (auto& c : collages)
        if (c->IsActive()) awake.push_back(c.get());
    for (auto* a : awake)
        for (auto* s : sleeping)
            if (a->At(0)->Fruit() == s->At(0)->Fruit() && a->IsNeighbor(s)) s->Wakeup();
    PlainMergeCollages(plate);

    std::vector<std::shared_ptr<IContour>> contours;
    for (auto& contour : PlainGroupsOf<IContour>(*plate.Lands()))
        if (!contour->IsPaired()) contours.push_back(contour);
    std::vector<std::shared_ptr<ICollage>> candidates;
    for (auto& collage : PlainGroupsOf<ICollage>(*plate.Plibs()))
        if (!collage->IsPaired()) candidates.push_back(collage);
    for (auto& contour : contours) {
        for (auto it = candidates.begin(); it != candidates.end(); ++it) {
            if (contour->CheckPaired(it->get())) {
                candidates.erase(it);
                break;
            }
        }
    }

    PlainSwipeResult result{changed, PlainTrigger::None};
    auto arrived = [&](const IProp& prop) {
        auto& plib = plate.GetPlib(prop.Pos().x, prop.Pos().y);
        return plib && plib->IsActive() && dynamic_cast<const IPlib&>(*plib->Source()).Pos() != plib->Pos();
    };
    for (auto& prop : *plate.Props())
        if (dynamic_cast<IExit*>(prop.get()) && arrived(*prop)) return {changed, PlainTrigger::Exit};
    bool teleports = false;
    for (auto& prop : *plate.Props()) {
        if (!dynamic_cast<ITeleport*>(prop.get())) continue;
        teleports = true;
        if (arrived(*prop)) return {changed, PlainTrigger::Teleport};
    }
    bool lands = false, unpaired = false;
    for (auto& land : *plate.Lands()) {
        if (!land) continue;
        lands = true;
        unpaired = unpaired || !land->IsPaired();
    }
    if (changed && lands && !unpaired && !teleports) result.trigger = PlainTrigger::Completed;
    return result;
}

// Every piece ever made, by index: cell, state, glue flags, the member glued on each side and its
// group, named by the group's first piece in index order, which also lists the members in order. A link counts only
// when both nodes hold it: a member that left its group leaves its old neighbours pointing at a node
// that is gone.
template <typename TPiece> std::vector<int> Describe(const std::vector<std::shared_ptr<TPiece>>& pieces) {
    using Graph = Cores::Collections::Graph<TPiece>;
    using Node = typename Graph::OLNode;
    std::unordered_map<const TPiece*, int> index;
    for (std::size_t i = 0; i < pieces.size(); ++i) index[pieces[i].get()] = int(i);
    auto indexOf = [&](const TPiece* piece) {
        auto it = index.find(piece);
        return it == index.end() ? -1 : it->second;
    };
    std::vector<int> d;
    std::unordered_map<const Graph*, int> groups;  // at the index of their first piece
    for (auto& piece : pieces) {
        auto glues = piece->Glues();
        d.insert(d.end(), {piece->Pos().x, piece->Pos().y, int(piece->State()), glues.up, glues.down, glues.left,
                           glues.right});
        auto& graph = dynamic_cast<const Graph&>(*piece->Graph());
        std::unordered_set<const Node*> nodes;
        for (auto& node : graph.Nodes()) nodes.insert(node.get());
        for (auto& node : graph.Nodes()) {
            if (node->content != piece.get()) continue;
            auto member = [&](const Node* link, Node* Node::*back) {
                return link && nodes.count(link) && link->*back == node.get() ? indexOf(link->content) : -1;
            };
            d.insert(d.end(), {member(node->up, &Node::down), member(node->down, &Node::up),
                               member(node->left, &Node::right), member(node->right, &Node::left)});
        }
        auto [group, first] = groups.insert({&graph, indexOf(piece.get())});
        d.push_back(group->second);
        if (!first) continue;
        d.push_back(-2);
        for (auto& node : graph.Nodes()) d.push_back(indexOf(node->content));
        d.push_back(-2);
    }
    return d;
}

}  // namespace TestSupport
