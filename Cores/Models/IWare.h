/*
 * Presents the board as five layers and turns each Has, Insert, Get and Remove call into a call on
 * the layer concerned; the interface itself stores nothing. An implementation supplies Size and
 * the layer getters, and the default methods build on those, with Has being a null test on Get.
 * Grounds, lands, props and Plibs are addressed in tiles, gaps on a finer grid that also has
 * places for the edges and corners between tiles. The accessors pass coordinates on without
 * consulting ContainsTile or ContainsGap.
 */
#pragma once
// The board: w by h tiles carrying five layers (grounds, gaps, lands, props, Plibs).

#include <memory>

#include "Cores/Collections/IArea.h"
#include "Cores/Models/Grounds.h"
#include "Cores/Models/Knives.h"
#include "Cores/Models/Props.h"

namespace Cores::Models {

// Only declared here, which is why the land and Plib accessors have their bodies in IWare.cpp.
class ILand;
class IPlib;

class WareUpdater : public virtual Recordables::RecordableUpdater {};

class IWare : public virtual Recordables::IRecordable, public virtual Observers::ISubject<WareUpdater> {
public:
    using IUpdater = WareUpdater;
    CORES_SUBJECT_USING(Recordables::IRecordable);
    CORES_SUBJECT_USING(Observers::ISubject<WareUpdater>);

    // In tiles.
    virtual Int2 Size() const = 0;
    virtual Int2 TileSize() const { return Size(); }
    // Tile (x, y) sits at gap (2x + 1, 2y + 1), with one more line to close the border: a board of
    // 3 by 2 tiles has 7 by 5 gap places.
    virtual Int2 GapSize() const { return {2 * TileSize().x + 1, 2 * TileSize().y + 1}; }

    virtual const std::shared_ptr<Collections::IArea<IGround>>& Grounds() const = 0;
    // On the gap grid.
    virtual const std::shared_ptr<Collections::IArea<IGap>>& Gaps() const = 0;
    virtual const std::shared_ptr<Collections::IArea<ILand>>& Lands() const = 0;
    virtual const std::shared_ptr<Collections::IArea<IProp>>& Props() const = 0;
    virtual const std::shared_ptr<Collections::IRink<IPlib>>& Plibs() const = 0;

    virtual bool ContainsTile(int x, int y) const { return x >= 0 && x < TileSize().x && y >= 0 && y < TileSize().y; }
    virtual bool ContainsGap(int x, int y) const { return x >= 0 && x < GapSize().x && y >= 0 && y < GapSize().y; }
    // Both coordinates odd means the centre of a tile, so (3, 1) stands for tile (1, 0) and is no
    // gap.
    virtual bool IsTile(int gapX, int gapY) const { return ContainsGap(gapX, gapY) && Odd(gapX) && Odd(gapY); }
    virtual bool IsGap(int gapX, int gapY) const { return ContainsGap(gapX, gapY) && !(Odd(gapX) && Odd(gapY)); }
    virtual bool IsEdgeGap(int x, int y) const { return ContainsGap(x, y) && Odd(x) != Odd(y); }
    // Gap (1, 2) is such an edge: it separates tiles (0, 0) and (0, 1), which lie in the same
    // column.
    virtual bool IsHorizontalEdgeGap(int x, int y) const { return ContainsGap(x, y) && Odd(x) && !Odd(y); }
    // Gap (2, 1) is such an edge: it separates tiles (0, 0) and (1, 0), which lie in the same row.
    virtual bool IsVerticalEdgeGap(int x, int y) const { return ContainsGap(x, y) && !Odd(x) && Odd(y); }
    // Gap (2, 2) is the corner shared by tiles (0, 0), (1, 0), (0, 1) and (1, 1).
    virtual bool IsApexGap(int x, int y) const { return ContainsGap(x, y) && !Odd(x) && !Odd(y); }

    virtual bool HasGround(int x, int y) const { return GetGround(x, y) != nullptr; }
    virtual bool HasGap(int x, int y) const { return GetGap(x, y) != nullptr; }
    virtual bool HasLand(int x, int y) const;
    virtual bool HasProp(int x, int y) const { return GetProp(x, y) != nullptr; }
    virtual bool HasPlib(int x, int y) const;

    virtual void InsertGround(int x, int y, std::shared_ptr<IGround> ground) { Grounds()->Insert(x, y, std::move(ground)); }
    virtual void InsertGap(int x, int y, std::shared_ptr<IGap> gap) { Gaps()->Insert(x, y, std::move(gap)); }
    virtual void InsertLand(int x, int y, std::shared_ptr<ILand> land);
    virtual void InsertProp(int x, int y, std::shared_ptr<IProp> prop) { Props()->Insert(x, y, std::move(prop)); }
    virtual void InsertPlib(int x, int y, std::shared_ptr<IPlib> plib);

    virtual const std::shared_ptr<IGround>& GetGround(int x, int y) const { return Grounds()->Get(x, y); }
    virtual const std::shared_ptr<IGap>& GetGap(int x, int y) const { return Gaps()->Get(x, y); }
    virtual const std::shared_ptr<ILand>& GetLand(int x, int y) const;
    virtual const std::shared_ptr<IProp>& GetProp(int x, int y) const { return Props()->Get(x, y); }
    virtual const std::shared_ptr<IPlib>& GetPlib(int x, int y) const;

    virtual void RemoveGround(int x, int y) { Grounds()->Remove(x, y); }
    virtual void RemoveGap(int x, int y) { Gaps()->Remove(x, y); }
    virtual void RemoveLand(int x, int y);
    virtual void RemoveProp(int x, int y) { Props()->Remove(x, y); }
    virtual void RemovePlib(int x, int y);

private:
    static bool Odd(int v) { return (v & 1) != 0; }
};

}  // namespace Cores::Models
