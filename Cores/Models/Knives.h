#pragma once
// Gap pieces: knives on the edges (blades) and corners (needles) of the gap grid.

#include <utility>
#include <vector>

#include "Cores/Models/Tile.h"

namespace Cores::Models {

class IKnife;

class IGap : public virtual Collections::IPlacement {
public:
    using IUpdater = Collections::PlacementUpdater;
    // This piece as a knife, none when it is none (asked at every step, so without a cast).
    virtual const IKnife* AsKnife() const { return nullptr; }
    // May a Plib step across the edge this piece lies on.
    virtual bool CanSlideCross() const = 0;
};

class IEdge : public virtual IGap {};
class IApex : public virtual IGap {};

using SlitPair = std::pair<Int2, Int2>;

class IKnife : public virtual IGap {
public:
    // The tile pairs, after one step in direction, whose glue link has just swept across this knife.
    virtual std::vector<SlitPair> GetSlitPairs(Int2 direction) const = 0;
};

class IBlade : public virtual IEdge, public virtual IKnife {
public:
    virtual bool IsVertical() const = 0;
};

class INeedle : public virtual IApex, public virtual IKnife {};

class Blade final : public Tile, public virtual IBlade {
    struct Key {};

public:
    // For Normal only, which makes a blade in one allocation with its count.
    explicit Blade(Key) : Blade() {}
    static std::shared_ptr<Blade> Normal() { return std::make_shared<Blade>(Key{}); }

    bool IsVertical() const override;
    bool CanSlideCross() const override { return false; }
    const IKnife* AsKnife() const override { return this; }
    std::vector<SlitPair> GetSlitPairs(Int2 direction) const override;
    std::shared_ptr<Recordables::IRecordable> Backup() const override { return std::shared_ptr<Blade>(new Blade(*this)); }

private:
    Blade() = default;
    Blade(const Blade& source)
        : Recordables::IRecordable(), Collections::IPlacement(), ITile(), IGap(), IEdge(), IKnife(), IBlade(),
          Tile(source) {}
};

class Needle final : public Tile, public virtual INeedle {
    struct Key {};

public:
    // For Normal only, which makes a needle in one allocation with its count.
    explicit Needle(Key) : Needle() {}
    static std::shared_ptr<Needle> Normal() { return std::make_shared<Needle>(Key{}); }

    bool CanSlideCross() const override { return false; }
    const IKnife* AsKnife() const override { return this; }
    std::vector<SlitPair> GetSlitPairs(Int2 direction) const override;
    std::shared_ptr<Recordables::IRecordable> Backup() const override {
        return std::shared_ptr<Needle>(new Needle(*this));
    }

private:
    Needle() = default;
    Needle(const Needle& source)
        : Recordables::IRecordable(), Collections::IPlacement(), ITile(), IGap(), IApex(), IKnife(), INeedle(),
          Tile(source) {}
};

}  // namespace Cores::Models
