#pragma once
// A layer: a fixed-size grid holding at most one piece per cell, with item notices.

#include <string>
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
        for (int x = 0; x < mSize.x; ++x)
            for (int y = 0; y < mSize.y; ++y)
                if (auto& item = Cell(x, y)) visit(item.get());
    }
    std::shared_ptr<Recordables::IRecordable> Backup() const override {
        return std::shared_ptr<Area>(new Area(*this));
    }
    void Change(Recordables::IRecordable& source, Recordables::IRecordable& target) override {
        RecordableObject::Change(source, target);
        auto& from = As<Area>(source);
        auto& to = As<Area>(target);
        to.mSize = from.mSize;
        to.mItems = from.mItems;
    }

    Int2 Size() const override { return mSize; }
    bool Contains(int x, int y) const override { return x >= 0 && x < mSize.x && y >= 0 && y < mSize.y; }

    void Insert(int x, int y, std::shared_ptr<T> item) override {
        CheckRange(x, y);
        if (Cell(x, y)) Remove(x, y);
        Cell(x, y) = item;
        item->Inserted(this, {x, y});
        mSubjectDelegate.NotifyObserver([&](IUpdater& updater) { updater.OnInsertItem(x, y, item); });
    }
    void InsertObject(int x, int y, std::shared_ptr<IPlacement> item) override { Insert(x, y, Typed(item)); }

    void Remove(int x, int y) override {
        CheckRange(x, y);
        auto item = std::move(Cell(x, y));
        if (!item)
            throw TovikCores::Tools::InvalidOperationError("items[" + std::to_string(x) + "," + std::to_string(y) +
                                                           "] is null.");
        Cell(x, y) = nullptr;
        item->Removed();
        mSubjectDelegate.NotifyObserver([&](IUpdater& updater) { updater.OnRemoveItem(x, y, item); });
    }

    const std::shared_ptr<T>& Get(int x, int y) const override { return Contains(x, y) ? Cell(x, y) : sNone; }
    IPlacement* GetObject(int x, int y) const override { return Get(x, y).get(); }

    void Resize(Models::Vector4Int rect) override {
        Int2 oldSize = mSize;
        Int2 offset{rect.left, rect.down};
        Int2 newSize{mSize.x + rect.left + rect.right, mSize.y + rect.down + rect.up};
        if (newSize.x < 0 || newSize.y < 0)
            throw TovikCores::Tools::InvalidOperationError("Size" + newSize.ToString() + " is negative.");
        auto old = std::move(mItems);
        mItems.assign(std::size_t(newSize.x) * std::size_t(newSize.y), nullptr);
        mSize = newSize;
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
                    mSubjectDelegate.NotifyObserver([&](IUpdater& updater) { updater.OnRemoveItem(p.x, p.y, item); });
                }
            }
        }
        mSubjectDelegate.NotifyObserver([&](IUpdater& updater) { updater.OnResize(oldSize, newSize, rect); });
    }

    std::span<const std::shared_ptr<T>> Items() const override { return mItems; }

    void AddObserver(Observers::IObserver<IUpdater>* observer) override { AddAreaObserver(observer); }
    void RemoveObserver(Observers::IObserver<IUpdater>* observer) override { RemoveAreaObserver(observer); }
    void NotifyObserver(const std::function<void(IUpdater&)>& action) override { mSubjectDelegate.NotifyObserver(action); }

protected:
    bool IsUnchangedSince(Recordables::IRecordable& snapshot) override {
        auto& other = As<Area>(snapshot);
        return mSize == other.mSize && mItems == other.mItems;
    }
    Area(int width, int height)
        : mSize(width, height), mItems(std::size_t(width) * std::size_t(height)) {}
    // A snapshot copies no cells; Change fills them.
    Area(const Area& source) : Recordables::IRecordable(), IAreaBase(), IArea<T>(), RecordableObject(source) {}

    std::shared_ptr<T>& Cell(int x, int y) { return mItems[std::size_t(y) * std::size_t(mSize.x) + std::size_t(x)]; }
    const std::shared_ptr<T>& Cell(int x, int y) const {
        return mItems[std::size_t(y) * std::size_t(mSize.x) + std::size_t(x)];
    }
    void CheckRange(int x, int y) const {
        if (!Contains(x, y))
            throw TovikCores::Tools::IndexOutOfRangeError("Pos(" + std::to_string(x) + "," + std::to_string(y) +
                                                          ") is out of range.");
    }
    static std::shared_ptr<T> Typed(const std::shared_ptr<IPlacement>& item) {
        auto typed = std::dynamic_pointer_cast<T>(item);
        if (!typed) throw TovikCores::Tools::InvalidCastError("item(item) should be T");
        return typed;
    }
    void AddAreaObserver(Observers::IObserverBase* observer) {
        AddRecordableObserver(observer);
        mSubjectDelegate.AddObserver(observer);
    }
    void RemoveAreaObserver(Observers::IObserverBase* observer) {
        RemoveRecordableObserver(observer);
        mSubjectDelegate.RemoveObserver(observer);
    }

private:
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

    void Move(Int2 start, Int2 end, std::shared_ptr<T> item) override {
        this->CheckRange(end.x, end.y);
        if (start == end)
            throw TovikCores::Tools::InvalidOperationError("start(" + start.ToString() + ")==end(" + end.ToString() + ")");
        if (this->Contains(start.x, start.y) && this->Cell(start.x, start.y) == item) this->Cell(start.x, start.y) = nullptr;
        this->Cell(end.x, end.y) = item;
        item->Moved(start, end);
        mSubjectDelegate.NotifyObserver([&](IUpdater& updater) { updater.OnMoveItem(start, end, item); });
    }
    void MoveObject(Int2 start, Int2 end, std::shared_ptr<IPlacement> item) override {
        Move(start, end, this->Typed(item));
    }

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
    Rink(const Rink& source)
        : Recordables::IRecordable(), IAreaBase(), IArea<T>(), IRinkBase(), IRink<T>(), Area<T>(source) {}

    Observers::SubjectDelegate<IUpdater> mSubjectDelegate;
};

}  // namespace Cores::Collections
