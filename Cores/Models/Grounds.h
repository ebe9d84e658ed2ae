/*
 * Gives the grounds layer its sliding rules: CanSlideIn answers for the cell being entered,
 * CanSlideOut for the cell being left. Floors admit every piece and judge the exit by their type
 * and by whether the piece has already moved in this fling, while both kinds of block refuse entry
 * and exit alike. Ground supplies the tile behaviour they share. The concrete classes are made
 * through static factories that return shared pointers, and Backup copies them through private
 * copy constructors.
 */
#pragma once
// Grounds decide whether a Plib may slide out of a cell and into it.

#include <cstdint>

#include "Cores/Models/ITransactions.h"
#include "Cores/Models/Tile.h"

namespace Cores::Models {

class IGround : public virtual ITile {
public:
    using IUpdater = TileUpdater;
    // May a Plib that steps in direction enter this cell.
    virtual bool CanSlideIn(Int2 direction) const = 0;
    // May the Plib flingable, standing on this cell, leave it in direction.
    virtual bool CanSlideOut(Int2 direction, const IFlingTransaction& flingable) const = 0;
};

class Ground : public Tile, public virtual IGround {
protected:
    std::unique_ptr<Recordables::RecordStore> MakeStore() override { return MakeCellStore(); }

    Ground() = default;
    Ground(const Ground& source)
        : Recordables::IRecordable(), Collections::IPlacement(), ITile(), IGround(), Tile(source) {}
};

class IFloor : public virtual IGround {
public:
    // Once a piece has moved in this fling, HSlip lets it leave along (1, 0) but not along (0, 1);
    // VSlip is the reverse, Slip allows both and Normal neither.
    enum class EType : std::int32_t { Normal = 0, HSlip = 1, VSlip = 2, Slip = 3 };
    virtual EType Type() const = 0;
};

class Floor final : public Ground, public virtual IFloor {
    // std::make_shared needs a public constructor, so that constructor takes this private type to
    // mark it as meant for Make.
    struct Key {};

public:
    // For the factories only, which make a floor in one allocation with its count.
    Floor(Key, EType type) : Floor(type) {}
    static std::shared_ptr<IFloor> Normal() { return Make(EType::Normal); }
    static std::shared_ptr<IFloor> HSlip() { return Make(EType::HSlip); }
    static std::shared_ptr<IFloor> VSlip() { return Make(EType::VSlip); }
    static std::shared_ptr<IFloor> Slip() { return Make(EType::Slip); }

    // Uses new because std::make_shared could not reach the private copy constructor.
    std::shared_ptr<Recordables::IRecordable> Backup() const override { return std::shared_ptr<Floor>(new Floor(*this)); }
    bool CanSlideIn(Int2) const override { return true; }
    bool CanSlideOut(Int2 direction, const IFlingTransaction& flingable) const override;
    EType Type() const override { return mType; }

private:
    static std::shared_ptr<IFloor> Make(EType type) { return std::make_shared<Floor>(Key{}, type); }
    explicit Floor(EType type) : mType(type) {}
    // The most derived class constructs the virtual bases, so the list in Ground's copy
    // constructor is ignored here and Floor has to name them itself.
    Floor(const Floor& source)
        : Recordables::IRecordable(), Collections::IPlacement(), ITile(), IGround(), IFloor(), Ground(source),
          mType(source.mType) {}

    EType mType;
};

// Adds no members; it only lets a plain block be told by type from a countdown block, which does
// not derive from it.
class IBlock : public virtual IGround {};

class Block final : public Ground, public virtual IBlock {
public:
    static std::shared_ptr<IBlock> Create() { return std::shared_ptr<Block>(new Block()); }

    std::shared_ptr<Recordables::IRecordable> Backup() const override { return std::shared_ptr<Block>(new Block(*this)); }
    bool CanSlideIn(Int2) const override { return false; }
    bool CanSlideOut(Int2, const IFlingTransaction&) const override { return false; }

private:
    Block() = default;
    Block(const Block& source)
        : Recordables::IRecordable(), Collections::IPlacement(), ITile(), IGround(), IBlock(), Ground(source) {}
};

// A block that carries a count, which play never changes.
class ICountdownBlock : public virtual IGround {
public:
    virtual std::int32_t Count() const = 0;
    virtual void Count(std::int32_t count) = 0;
};

class CountdownBlock final : public Ground, public virtual ICountdownBlock {
public:
    static std::shared_ptr<CountdownBlock> Create(std::int32_t count) {
        return std::shared_ptr<CountdownBlock>(new CountdownBlock(count));
    }

    std::shared_ptr<Recordables::IRecordable> Backup() const override {
        return std::shared_ptr<CountdownBlock>(new CountdownBlock(*this));
    }
    bool CanSlideIn(Int2) const override { return false; }
    bool CanSlideOut(Int2, const IFlingTransaction&) const override { return false; }
    std::int32_t Count() const override { return mCount; }
    void Count(std::int32_t count) override { mCount = count; }

private:
    explicit CountdownBlock(std::int32_t count) : mCount(count) {}
    CountdownBlock(const CountdownBlock& source)
        : Recordables::IRecordable(), Collections::IPlacement(), ITile(), IGround(), ICountdownBlock(), Ground(source),
          mCount(source.mCount) {}

    // Neither sliding rule reads this value, so a block with count 0 stops pieces just like any
    // other.
    std::int32_t mCount;
};

}  // namespace Cores::Models
