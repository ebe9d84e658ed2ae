/*
 * Keeps pieces in a flat vector and reports each insert, removal, shift and move in one order: the
 * cells are written first, then the piece is called, then the observers, so callbacks see the new
 * cells. Rink adds moves between cells, with a separate subject for their notices. The nested
 * Store keeps recorded states: Add records the current cells, Restore writes a recorded state back
 * without notices, and Truncate drops the states from an index on. Cells are found through
 * mSize.x, so mSize and mItems have to change together everywhere.
 */
#pragma once
// A layer: a fixed-size grid holding at most one piece per cell, with item notices.

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Cores/Collections/IArea.h"
#include "Cores/Recordables/RecordableObject.h"
#include "TovikCores/Tools/Errors.h"

namespace Cores::Collections {

template <typename T> class Area : public Recordables::RecordableObject, public virtual IArea<T> {
public:
    using IUpdater = AreaItemUpdater<T>;
    CORES_SUBJECT_USING(Recordables::RecordableObject);

    static std::shared_ptr<Area> Create(Int2 size) { return Create(size.x, size.y); }
    static std::shared_ptr<Area> Create(int width, int height) {
        return std::shared_ptr<Area>(new Area(width, height));
    }

    // Every cell's piece in array order (x outer, y inner), empty cells skipped.
    void GetNestingRecordables(const Recordables::NestingVisitor& visit) override {
        // Storage runs row by row, so this walk does not follow it: in a 2 by 2 area it reads
        // indices 0, 2, 1, 3.
        for (int x = 0; x < mSize.x; ++x)
            for (int y = 0; y < mSize.y; ++y)
                if (auto& item = Cell(x, y)) visit(item.get());
    }
    std::shared_ptr<Recordables::IRecordable> Backup() const override {
        return std::shared_ptr<Area>(new Area(*this));
    }
    // Copies pointers, not pieces: both areas then share the same pieces, and neither pieces nor
    // observers are told.
    void Change(Recordables::IRecordable& source, Recordables::IRecordable& target) override {
        RecordableObject::Change(source, target);
        auto& from = As<Area>(source);
        auto& to = As<Area>(target);
        to.mSize = from.mSize;
        to.mItems = from.mItems;
    }

    Int2 Size() const override { return mSize; }
    bool Contains(int x, int y) const override { return x >= 0 && x < mSize.x && y >= 0 && y < mSize.y; }

    // The item must not be null, since it is called as soon as it is stored.
    void Insert(int x, int y, std::shared_ptr<T> item) override {
        CheckRange(x, y);
        // An occupied cell goes through Remove, so the old piece and the observers get the removal
        // before the insertion. The test is needed because Remove throws on an empty cell.
        if (Cell(x, y)) Remove(x, y);
        Cell(x, y) = item;
        item->Inserted(this, {x, y});
        mSubjectDelegate.NotifyObserver([&](IUpdater& updater) { updater.OnInsertItem(x, y, item); });
    }
    void InsertObject(int x, int y, std::shared_ptr<IPlacement> item) override { Insert(x, y, Typed(item)); }

    void Remove(int x, int y) override {
        CheckRange(x, y);
        // The local pointer keeps the piece alive through the notices after the cell has let go of
        // it. On an empty cell nothing has changed when the error is thrown.
        auto item = std::move(Cell(x, y));
        if (!item)
            throw TovikCores::Tools::InvalidOperationError("items[" + std::to_string(x) + "," + std::to_string(y) +
                                                           "] is null.");
        Cell(x, y) = nullptr;
        item->Removed();
        mSubjectDelegate.NotifyObserver([&](IUpdater& updater) { updater.OnRemoveItem(x, y, item); });
    }

    // Out of range reads as empty instead of throwing. The reference points into mItems, so copy
    // the pointer to keep the piece across a change of the area.
    const std::shared_ptr<T>& Get(int x, int y) const override { return Contains(x, y) ? Cell(x, y) : sNone; }
    IPlacement* GetObject(int x, int y) const override { return Get(x, y).get(); }

    // Each side of rect grows the area when positive and cuts it when negative. With left = 1 and
    // the rest 0, a 3 by 2 area becomes 4 by 2 and the piece at (2,1) goes to (3,1), from index 5
    // to index 7.
    void Resize(Models::Vector4Int rect) override {
        Int2 oldSize = mSize;
        Int2 offset{rect.left, rect.down};
        Int2 newSize{mSize.x + rect.left + rect.right, mSize.y + rect.down + rect.up};
        // Checked before anything is touched, so a refused resize leaves the area as it was. A
        // size of zero is allowed.
        if (newSize.x < 0 || newSize.y < 0)
            throw TovikCores::Tools::InvalidOperationError("Size" + newSize.ToString() + " is negative.");
        auto old = std::move(mItems);
        mItems.assign(std::size_t(newSize.x) * std::size_t(newSize.y), nullptr);
        mSize = newSize;
        // The new grid fills during this walk, so a callback sees pieces not yet reached as
        // missing. Kept pieces get their notice even when the offset is zero.
        for (int y = 0; y < oldSize.y; ++y) {
            for (int x = 0; x < oldSize.x; ++x) {
                auto& item = old[std::size_t(y) * std::size_t(oldSize.x) + std::size_t(x)];
                if (!item) continue;
                Int2 p{x, y};
                Int2 q = p + offset;
                if (Contains(q.x, q.y)) {
                    Cell(q.x, q.y) = item;
                    item->Offseted(p, q);
                    mSubjectDelegate.NotifyObserver([&](IUpdater& updater) { updater.OnOffsetItem(p, q, item); });
                } else {
                    item->Removed();
                    // The position is the one in the old grid, as the piece has none in the new
                    // one.
                    mSubjectDelegate.NotifyObserver([&](IUpdater& updater) { updater.OnRemoveItem(p.x, p.y, item); });
                }
            }
        }
        // Sent last, when every piece has been placed or removed.
        mSubjectDelegate.NotifyObserver([&](IUpdater& updater) { updater.OnResize(oldSize, newSize, rect); });
    }

    std::span<const std::shared_ptr<T>> Items() const override { return mItems; }

    void AddObserver(Observers::IObserver<IUpdater>* observer) override { AddAreaObserver(observer); }
    void RemoveObserver(Observers::IObserver<IUpdater>* observer) override { RemoveAreaObserver(observer); }
    void NotifyObserver(const std::function<void(IUpdater&)>& action) override { mSubjectDelegate.NotifyObserver(action); }

protected:
    std::unique_ptr<Recordables::RecordStore> MakeStore() override { return std::make_unique<Store>(); }
    Area(int width, int height)
        : mSize(width, height), mItems(std::size_t(width) * std::size_t(height)) {}
    // A snapshot copies no cells; Change fills them.
    Area(const Area& source) : Recordables::IRecordable(), IAreaBase(), IArea<T>(), RecordableObject(source) {}

    // Does no range check: in a grid 3 wide, (3,0) would give index 3, which is the cell (0,1).
    // Callers check first.
    std::shared_ptr<T>& Cell(int x, int y) { return mItems[std::size_t(y) * std::size_t(mSize.x) + std::size_t(x)]; }
    const std::shared_ptr<T>& Cell(int x, int y) const {
        return mItems[std::size_t(y) * std::size_t(mSize.x) + std::size_t(x)];
    }
    void CheckRange(int x, int y) const {
        if (!Contains(x, y))
            throw TovikCores::Tools::IndexOutOfRangeError("Pos(" + std::to_string(x) + "," + std::to_string(y) +
                                                          ") is out of range.");
    }
    // Throws for null as well as for a piece of another type, and callers convert before they
    // change any cell.
    static std::shared_ptr<T> Typed(const std::shared_ptr<IPlacement>& item) {
        auto typed = std::dynamic_pointer_cast<T>(item);
        if (!typed) throw TovikCores::Tools::InvalidCastError("item(item) should be T");
        return typed;
    }
    // One observer goes on two lists, the recordable's and the area's, so RemoveAreaObserver has
    // to take it off both.
    void AddAreaObserver(Observers::IObserverBase* observer) {
        AddRecordableObserver(observer);
        mSubjectDelegate.AddObserver(observer);
    }
    void RemoveAreaObserver(Observers::IObserverBase* observer) {
        RemoveRecordableObserver(observer);
        mSubjectDelegate.RemoveObserver(observer);
    }

private:
    // The states as the cells each changed from the state it was recorded after, so a turn costs
    // what it changed: eight bytes a cell, naming its piece by an index into a table that owns each
    // piece once. The states form a tree (a record after an undo starts a branch); one copy of the
    // cells, the mirror, stands at one state, and each change between a state and its parent keeps
    // the cells of the side the mirror is not on, so that walking the mirror across swaps them.
    class Store final : public Recordables::RecordStore {
    public:
        std::uint32_t Add(Recordables::RecordableObject& object) override {
            auto& area = static_cast<Area&>(object);
            auto index = std::uint32_t(mStates.size());
            // The first state has no parent to differ from, so it only fills the mirror and stores
            // no changes.
            if (mStates.empty()) {
                mMirror.resize(area.mItems.size());
                for (std::size_t i = 0; i < mMirror.size(); ++i) mMirror[i] = PieceIndex(area.mItems[i], index);
                mMirrorSize = area.mSize;
                mStates.push_back({kNone, 0, 0, 0, kNone});
            } else {
                // The parent is the state the mirror stands at, not the last one added: with
                // states 0 to 2 recorded and the mirror back at 0, the next state is 3 with parent
                // 0 and depth 1.
                State state{mAt, mStates[mAt].depth + 1, std::uint32_t(mCells.size()), 0, kNone};
                // Indices of grids of different sizes do not match cell for cell, so the parent's
                // whole mirror is put aside and the range of changed cells stays empty.
                if (area.mSize != mMirrorSize) {
                    state.whole = std::uint32_t(mWholes.size());
                    mWholes.push_back({std::move(mMirror), mMirrorSize});
                    mMirror.resize(area.mItems.size());
                    for (std::size_t i = 0; i < mMirror.size(); ++i) mMirror[i] = PieceIndex(area.mItems[i], index);
                    mMirrorSize = area.mSize;
                } else {
                    for (std::size_t i = 0; i < mMirror.size(); ++i) {
                        if (mPieces[mMirror[i]] == area.mItems[i]) continue;
                        mCells.push_back(std::uint32_t(i));
                        // The mirror takes the new piece and the change keeps the old one. If a
                        // piece goes from cell 0 to cell 1, the mirror turns from [1,0] into [0,1]
                        // and the change holds cells 0 and 1 with items 1 and 0.
                        mItems.push_back(std::exchange(mMirror[i], PieceIndex(area.mItems[i], index)));
                    }
                }
                state.end = std::uint32_t(mCells.size());
                mStates.push_back(state);
            }
            mAt = index;
            return index;
        }
        // Drops state index and all later ones; an index of 0 empties the store.
        void Truncate(std::uint32_t index) override {
            if (index == 0) {
                *this = Store();
                return;
            }
            // A parent has a lower index than its child, so climbing from mAt reaches a state that
            // stays, at the latest state 0.
            std::uint32_t keep = mAt;
            while (keep >= index) keep = mStates[keep].parent;
            // The mirror must leave the dropped states while their changes still exist, or it
            // could not be walked back.
            MoveTo(keep);
            if (index < mStates.size()) {
                // Changes are appended in state order, so everything from the first dropped
                // state's begin belongs to dropped states.
                mCells.resize(mStates[index].begin);
                mItems.resize(mStates[index].begin);
                // Wholes are appended in state order too, so the first dropped state that has one
                // marks where to cut.
                for (std::size_t s = index; s < mStates.size(); ++s)
                    if (mStates[s].whole != kNone) {
                        mWholes.resize(mStates[s].whole);
                        break;
                    }
                mStates.resize(index);
            }
            // Pieces are indexed in the order the states first hold them.
            while (mPieces.size() > 1 && mFirstHeld.back() >= index) {
                // The key is erased first, because popping the pointer may destroy the piece.
                mIndexOf.erase(mPieces.back().get());
                mPieces.pop_back();
                mFirstHeld.pop_back();
            }
        }
        bool Holds(Recordables::RecordableObject& object, std::uint32_t index) override {
            auto& area = static_cast<Area&>(object);
            // Moves the mirror even when the answer is false, and so also changes which state the
            // next Add takes as parent.
            MoveTo(index);
            if (area.mSize != mMirrorSize || area.mItems.size() != mMirror.size()) return false;
            for (std::size_t i = 0; i < mMirror.size(); ++i)
                if (mPieces[mMirror[i]] != area.mItems[i]) return false;
            return true;
        }
        void Restore(std::uint32_t index, Recordables::RecordableObject& object) override {
            auto& area = static_cast<Area&>(object);
            MoveTo(index);
            area.mSize = mMirrorSize;
            area.mItems.resize(mMirror.size());
            // Cells that already hold the right piece are not written, which spares the reference
            // counts.
            for (std::size_t i = 0; i < mMirror.size(); ++i)
                if (area.mItems[i] != mPieces[mMirror[i]]) area.mItems[i] = mPieces[mMirror[i]];
        }
        std::shared_ptr<Recordables::IRecordable> Snapshot(std::uint32_t index, Recordables::RecordableObject& owner) override {
            // The mirror returns here afterwards, so that taking a snapshot does not change the
            // parent of the next state.
            std::uint32_t at = mAt;
            auto snapshot = MakeSnapshot(index, owner);
            MoveTo(at);
            return snapshot;
        }

    private:
        static constexpr std::uint32_t kNone = std::uint32_t(-1);
        struct State {
            std::uint32_t parent;
            std::uint32_t depth;
            std::uint32_t begin;  // the changed cells: mCells and mItems from begin to end
            std::uint32_t end;
            std::uint32_t whole;  // for a change of size: the whole other side in mWholes
        };
        struct Whole {
            std::vector<std::uint32_t> items;
            Int2 size;
        };

        // The index of a piece in the table, which takes it in when state first holds it.
        std::uint32_t PieceIndex(const std::shared_ptr<T>& piece, std::uint32_t state) {
            // Empty cells share index 0 and never enter the map.
            if (!piece) return 0;
            if (auto it = mIndexOf.find(piece.get()); it != mIndexOf.end()) return it->second;
            auto index = std::uint32_t(mPieces.size());
            mIndexOf.emplace(piece.get(), index);
            mPieces.push_back(piece);
            mFirstHeld.push_back(state);
            return index;
        }
        // Walks the mirror across the change between state and its parent.
        void Cross(std::uint32_t state) {
            auto& s = mStates[state];
            // Swapping is its own inverse, so the same loop leads from parent to child and back. A
            // cell occurs once per state, so the order does not matter.
            for (std::uint32_t k = s.begin; k < s.end; ++k) std::swap(mMirror[mCells[k]], mItems[k]);
            if (s.whole != kNone) {
                std::swap(mMirror, mWholes[s.whole].items);
                std::swap(mMirrorSize, mWholes[s.whole].size);
            }
        }
        // Goes up from mAt to the nearest common ancestor, then down to target. From state 1 to
        // state 2, both children of 0, it crosses 1, notes 2 on the way down, and then crosses 2.
        void MoveTo(std::uint32_t target) {
            std::vector<std::uint32_t> down;
            std::uint32_t from = mAt;
            while (from != target) {
                if (mStates[from].depth >= mStates[target].depth) {
                    Cross(from);
                    from = mStates[from].parent;
                } else {
                    down.push_back(target);
                    target = mStates[target].parent;
                }
            }
            // The noted states run from the target upwards, so they are crossed in reverse: each
            // change applies only to a mirror standing at its parent.
            for (auto s = down.rbegin(); s != down.rend(); ++s) Cross(*s);
            mAt = down.empty() ? from : down.front();
        }

        std::vector<State> mStates;
        std::vector<std::uint32_t> mCells;
        std::vector<std::uint32_t> mItems;
        std::vector<Whole> mWholes;
        std::vector<std::shared_ptr<T>> mPieces{nullptr};  // index 0 is the empty cell
        std::vector<std::uint32_t> mFirstHeld{0};          // the first state that holds each piece
        // Raw addresses work as keys because mPieces owns each piece listed here, so no other
        // piece can take its address.
        std::unordered_map<const T*, std::uint32_t> mIndexOf;
        std::vector<std::uint32_t> mMirror;  // the cells of state mAt
        Int2 mMirrorSize;
        std::uint32_t mAt = 0;
    };

    // Get returns a reference, so an empty result needs an object that outlives the call.
    static inline const std::shared_ptr<T> sNone{};

    Int2 mSize;
    std::vector<std::shared_ptr<T>> mItems;  // row by row from y = 0
    Observers::SubjectDelegate<IUpdater> mSubjectDelegate;
};

template <typename T> class Rink final : public Area<T>, public virtual IRink<T> {
public:
    using IUpdater = RinkItemUpdater<T>;
    CORES_SUBJECT_USING(Area<T>);

    static std::shared_ptr<IRink<T>> Create(Int2 size) { return Create(size.x, size.y); }
    static std::shared_ptr<IRink<T>> Create(int width, int height) {
        return std::shared_ptr<Rink>(new Rink(width, height));
    }

    std::shared_ptr<Recordables::IRecordable> Backup() const override {
        return std::shared_ptr<Rink>(new Rink(*this));
    }

    // Only end has to be in range. A piece already on end is replaced without a removal notice.
    void Move(Int2 start, Int2 end, std::shared_ptr<T> item) override {
        this->CheckRange(end.x, end.y);
        if (start == end)
            throw TovikCores::Tools::InvalidOperationError("start(" + start.ToString() + ")==end(" + end.ToString() + ")");
        auto& to = this->Cell(end.x, end.y);
        // Start is emptied only if it still holds this item. When A moves from cell 1 to 2 and
        // then B from 2 to 3, cell 2 already holds A, and clearing it would lose A.
        if (this->Contains(start.x, start.y) && this->Cell(start.x, start.y) == item) to = std::move(this->Cell(start.x, start.y));
        else to = item;
        item->Moved(start, end);
        mSubjectDelegate.NotifyObserver([&](IUpdater& updater) { updater.OnMoveItem(start, end, item); });
    }
    void MoveObject(Int2 start, Int2 end, std::shared_ptr<IPlacement> item) override {
        Move(start, end, this->Typed(item));
    }

    // Puts the observer on the area's lists as well, so it hears of inserts and removals besides
    // moves.
    void AddObserver(Observers::IObserver<IUpdater>* observer) override {
        this->AddAreaObserver(observer);
        mSubjectDelegate.AddObserver(observer);
    }
    void RemoveObserver(Observers::IObserver<IUpdater>* observer) override {
        this->RemoveAreaObserver(observer);
        mSubjectDelegate.RemoveObserver(observer);
    }
    void NotifyObserver(const std::function<void(IUpdater&)>& action) override { mSubjectDelegate.NotifyObserver(action); }

private:
    Rink(int width, int height) : Area<T>(width, height) {}
    // The most derived class constructs the virtual bases, which is why they are listed here; the
    // cells stay empty until Change.
    Rink(const Rink& source)
        : Recordables::IRecordable(), IAreaBase(), IArea<T>(), IRinkBase(), IRink<T>(), Area<T>(source) {}

    // Separate from the base member of the same name, which carries the insert, remove and resize
    // notices.
    Observers::SubjectDelegate<IUpdater> mSubjectDelegate;
};

}  // namespace Cores::Collections
