#pragma once
// The merges of the groups of a plate being filled, worked out on plain numbers and carried out on
// the groups once at the end.

#include <cstdint>
#include <utility>
#include <vector>

#include "Cores/Models/IGroups.h"

namespace Cores::Models {

// Pieces put one by one into empty cells of an empty layer, each merged as the plate merges after an
// insert. Every group starts as one piece and only grows, so a group is named by its first piece,
// its members are a list that annexes append to, and the merges of an insert are decided by the
// pairs of groups that touch: the new piece's and those left over from earlier inserts.
template <typename TPiece> class PendingGroups {
public:
    static constexpr std::uint32_t kNone = std::uint32_t(-1);

    // The part a group can take in a merge: awake, asleep, or none (of mixed states, or paired).
    enum class EClass : std::uint8_t { Awake, Asleep, Neither };

    explicit PendingGroups(Int2 size) : mSize(size), mAt(std::size_t(size.x) * std::size_t(size.y), kNone) {}

    // Takes in a piece placed on an empty cell, in a group of its own; answers its group.
    std::uint32_t Add(TPiece* piece, Int2 cell, EClass kind);
    // The group of the piece on a cell, none when the cell is empty or off the layer.
    std::uint32_t GroupAt(Int2 cell);
    TPiece* PieceAt(Int2 cell) const;
    EClass ClassOf(std::uint32_t group) const { return mGroups[group].kind; }
    EFruit FruitOf(std::uint32_t group) const { return mGroups[group].fruit; }
    void Touch(std::uint32_t a, std::uint32_t b);
    bool Touches(std::uint32_t a, std::uint32_t b) const;
    bool AnyTouching() const { return !mTouching.empty(); }
    bool Alive(std::uint32_t group) const { return mGroups[group].parent == group; }
    // The groups that touch another, in the layer's order of groups (by first cell).
    std::vector<std::uint32_t> Touching() const;
    // a takes in b's members after its own.
    void Annex(std::uint32_t a, std::uint32_t b);
    // Forgets the touching pairs with a group that takes no part in merges.
    void ForgetNeither();
    // Joins the members of every group into the graph of its first piece.
    void Settle();

private:
    struct Group {
        std::uint32_t parent;  // the group that took this one in, itself while it lives
        std::uint32_t key;     // its first cell, row by row from y = 0
        std::uint32_t last;    // its last member
        EFruit fruit;
        EClass kind;
    };
    std::size_t Index(Int2 cell) const { return std::size_t(cell.y) * std::size_t(mSize.x) + std::size_t(cell.x); }
    bool Inside(Int2 cell) const { return cell.x >= 0 && cell.x < mSize.x && cell.y >= 0 && cell.y < mSize.y; }
    std::uint32_t Find(std::uint32_t group);

    Int2 mSize;
    std::vector<std::uint32_t> mAt;  // the piece on each cell
    std::vector<TPiece*> mPieces;    // by number, which also names the group each starts
    std::vector<std::uint32_t> mNext;  // the next member of its group
    std::vector<Group> mGroups;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> mTouching;  // living groups that touch, of one fruit
};

// The pending merges of a plate's Plibs and lands.
class PendingMerges {
public:
    explicit PendingMerges(Int2 size) : mPlibs(size), mLands(size) {}

    // A Plib placed on an empty cell, merged as MergeCollages would.
    void AddPlib(IPlib* plib);
    // A land placed on an empty cell, merged as MergeContours would.
    void AddLand(ILand* land);
    void Settle();

private:
    PendingGroups<IPlib> mPlibs;
    PendingGroups<ILand> mLands;
};

}  // namespace Cores::Models
