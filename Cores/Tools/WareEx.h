#pragma once
// Conversions between the tile grid and the gap grid.

#include "Platform/Base/Math.h"

namespace Cores::Tools {

class WareEx {
public:
    // The tile of a tile cell of the gap grid: ((gx - 1) / 2, (gy - 1) / 2).
    static constexpr Int2 GapPos2TilePos(Int2 gapPos) { return {(gapPos.x - 1) / 2, (gapPos.y - 1) / 2}; }
};

class GapEx {
public:
    // The edge cell between two orthogonally neighbouring tiles.
    static constexpr Int2 GetGapPosBetweenTiles(Int2 tilePos1, Int2 tilePos2) { return tilePos1 + tilePos2 + Int2{1, 1}; }
};

}  // namespace Cores::Tools
