/*
 * Works out which groups merge while Plibs and lands are added one by one, and touches the real
 * graphs only in Settle. Each layer has a PendingGroups that combines a union-find, a linked list
 * of members per group, a table from cell to piece and a list of touching pairs. An add files the
 * piece as its own group, notes the neighbours it could merge with and annexes at once, in the
 * order of the groups' lowest cells. Settle leaves this bookkeeping as it is, so call it once,
 * after the last add.
 */
#include "Cores/Models/PendingMerges.h"

#include <algorithm>

#include "Cores/Collections/Graph.h"
#include "TovikCores/Tools/Directions.h"

namespace Cores::Models {

// The id names both the piece and its one-member group, which is its own parent and its own last
// member. The cell must lie on the grid, since mAt is indexed without a check.
template <typename TPiece> std::uint32_t PendingGroups<TPiece>::Add(TPiece* piece, Int2 cell, EClass kind) {
    auto id = std::uint32_t(mPieces.size());
    mPieces.push_back(piece);
    mNext.push_back(kNone);
    mGroups.push_back({id, std::uint32_t(Index(cell)), id, piece->Fruit(), kind});
    mAt[Index(cell)] = id;
    return id;
}

// The second loop points each group on the path straight at the root: with parents 3 to 2, 2 to 1
// and 1 to 0, Find(3) returns 0 and leaves 3 and 2 with parent 0.
template <typename TPiece> std::uint32_t PendingGroups<TPiece>::Find(std::uint32_t group) {
    std::uint32_t root = group;
    while (mGroups[root].parent != root) root = mGroups[root].parent;
    while (mGroups[group].parent != root) group = std::exchange(mGroups[group].parent, root);
    return root;
}

template <typename TPiece> std::uint32_t PendingGroups<TPiece>::GroupAt(Int2 cell) {
    // Cells off the grid count as empty, so callers can ask for all four neighbours of a border
    // piece.
    if (!Inside(cell) || mAt[Index(cell)] == kNone) return kNone;
    return Find(mAt[Index(cell)]);
}

template <typename TPiece> TPiece* PendingGroups<TPiece>::PieceAt(Int2 cell) const {
    return Inside(cell) && mAt[Index(cell)] != kNone ? mPieces[mAt[Index(cell)]] : nullptr;
}

// Storing the smaller id first makes (a, b) and (b, a) one entry.
template <typename TPiece> void PendingGroups<TPiece>::Touch(std::uint32_t a, std::uint32_t b) {
    if (!Touches(a, b)) mTouching.push_back({std::min(a, b), std::max(a, b)});
}

template <typename TPiece> bool PendingGroups<TPiece>::Touches(std::uint32_t a, std::uint32_t b) const {
    std::pair pair{std::min(a, b), std::max(a, b)};
    return std::find(mTouching.begin(), mTouching.end(), pair) != mTouching.end();
}

template <typename TPiece> std::vector<std::uint32_t> PendingGroups<TPiece>::Touching() const {
    std::vector<std::uint32_t> groups;
    for (auto [a, b] : mTouching) groups.insert(groups.end(), {a, b});
    // Distinct groups hold distinct cells and so have distinct keys, which brings repeats of one
    // group side by side for std::unique.
    std::sort(groups.begin(), groups.end(), [&](auto a, auto b) { return mGroups[a].key < mGroups[b].key; });
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return groups;
}

// Both arguments must be different groups that are still alive, because the member lists are
// spliced at their ends.
template <typename TPiece> void PendingGroups<TPiece>::Annex(std::uint32_t a, std::uint32_t b) {
    auto& to = mGroups[a];
    auto& from = mGroups[b];
    mNext[to.last] = b;  // a group's first member is the piece it is named by
    to.last = from.last;
    to.key = std::min(to.key, from.key);
    // An awake group that annexes a sleeping one becomes Neither, and AddPlib lets no later piece
    // touch such a group.
    if (to.kind != from.kind) to.kind = EClass::Neither;
    from.parent = a;
    // The pairs of b now belong to a. With (0, 2) and (1, 2), annexing 2 into 1 gives (0, 1) and
    // (1, 1); the second is dropped and 0 still touches the merged group.
    for (auto& [x, y] : mTouching) {
        if (x == b) x = a;
        if (y == b) y = a;
        if (x > y) std::swap(x, y);
    }
    std::erase_if(mTouching, [](auto& pair) { return pair.first == pair.second; });
    // Sorted because std::unique removes only neighbouring duplicates.
    std::sort(mTouching.begin(), mTouching.end());
    mTouching.erase(std::unique(mTouching.begin(), mTouching.end()), mTouching.end());
}

template <typename TPiece> void PendingGroups<TPiece>::ForgetNeither() {
    std::erase_if(mTouching, [&](auto& pair) {
        return mGroups[pair.first].kind == EClass::Neither || mGroups[pair.second].kind == EClass::Neither;
    });
}

template <typename TPiece> void PendingGroups<TPiece>::Settle() {
    for (std::uint32_t group = 0; group < mGroups.size(); ++group) {
        // Skips groups that were annexed, whose pieces are in another list, and groups of one
        // piece, which have nothing to join.
        if (mGroups[group].parent != group || mNext[group] == kNone) continue;
        std::vector<TPiece*> rest;
        for (std::uint32_t m = mNext[group]; m != kNone; m = mNext[m]) rest.push_back(mPieces[m]);
        dynamic_cast<Collections::Graph<TPiece>&>(*mPieces[group]->GraphBase()).JoinAll(rest);
    }
}

// The template bodies are in this source file, so the two piece types in use are instantiated here
// for other files to link.
template class PendingGroups<IPlib>;
template class PendingGroups<ILand>;

// Before this insert no two groups that could merge touched (each insert's passes merge all that
// its piece brings together), so the groups that can merge now are the new one and those it
// touches, or that touch them after an annex: the passes over these alone, in the layer's order,
// annex what the passes over every group would.
void PendingMerges::AddPlib(IPlib* plib) {
    using EClass = PendingGroups<IPlib>::EClass;
    auto kind = plib->IsActive() ? EClass::Awake : plib->IsSleep() ? EClass::Asleep : EClass::Neither;
    Int2 cell = plib->Pos();
    auto group = mPlibs.Add(plib, cell, kind);
    for (Int2 d : TovikCores::Tools::Directions::Directions4) {
        auto other = mPlibs.GroupAt(cell + d);
        if (other == mPlibs.kNone || other == group || mPlibs.FruitOf(other) != mPlibs.FruitOf(group)) continue;
        // Glue is tested between the two pieces, not the groups, so one contact that can glue is
        // enough.
        if (kind != EClass::Neither && mPlibs.ClassOf(other) != EClass::Neither && plib->CanGlue(mPlibs.PieceAt(cell + d)))
            mPlibs.Touch(group, other);
    }
    if (!mPlibs.AnyTouching()) return;
    std::vector<std::uint32_t> awake, asleep;
    // Groups of class Neither are kept out of the touching pairs, so whatever is not awake here is
    // asleep.
    for (auto g : mPlibs.Touching()) (mPlibs.ClassOf(g) == EClass::Awake ? awake : asleep).push_back(g);
    // The lists are fixed before any annexing, so each pair is tested afresh: an earlier annex may
    // have ended a group or given it new contacts.
    auto pass = [&](const std::vector<std::uint32_t>& xs, const std::vector<std::uint32_t>& ys) {
        for (auto a : xs)
            for (auto b : ys)
                if (a != b && mPlibs.Alive(a) && mPlibs.Alive(b) && mPlibs.Touches(a, b)) mPlibs.Annex(a, b);
    };
    pass(asleep, asleep);
    pass(awake, awake);
    // The class is not tested again inside the pass, so an awake group that has just become
    // Neither still annexes the other sleeping groups it touches.
    pass(awake, asleep);
    // Must follow the passes; it drops the contacts of mixed groups, which would otherwise take
    // part in the next insert.
    mPlibs.ForgetNeither();
}

// Lands merge in one pass over the pairs of groups in order, so an annex can leave two groups that
// touch for a later insert to merge; they stay among the touching pairs until then.
void PendingMerges::AddLand(ILand* land) {
    Int2 cell = land->Pos();
    // Every land gets the same class, so an annex never yields Neither.
    auto group = mLands.Add(land, cell, PendingGroups<ILand>::EClass::Awake);
    for (Int2 d : TovikCores::Tools::Directions::Directions4) {
        auto other = mLands.GroupAt(cell + d);
        if (other != mLands.kNone && other != group && mLands.FruitOf(other) == mLands.FruitOf(group))
            mLands.Touch(group, other);
    }
    if (!mLands.AnyTouching()) return;
    auto groups = mLands.Touching();
    // With groups 0, 1, 2 in order and contacts (0, 2) and (1, 2), 0 passes over 1, then annexes
    // 2; the new contact (0, 1) comes too late for this pass.
    for (std::size_t i = 0; i < groups.size(); ++i)
        for (std::size_t j = i + 1; j < groups.size(); ++j)
            if (mLands.Alive(groups[i]) && mLands.Alive(groups[j]) && mLands.Touches(groups[i], groups[j]))
                mLands.Annex(groups[i], groups[j]);
}

void PendingMerges::Settle() {
    mPlibs.Settle();
    mLands.Settle();
}

}  // namespace Cores::Models
