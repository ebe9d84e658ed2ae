/*
 * Finds out which of the eight cells around a tile hold a matching one, by looking each up in the
 * tile's area.
 */
#include "Cores/Models/Tile.h"

#include "Cores/Collections/IArea.h"
#include "TovikCores/Tools/Directions.h"
#include "TovikCores/Tools/Errors.h"

namespace Cores::Models {

Collections::Near8 Tile::GetNear8(const std::function<bool(ITile*)>& predicate) const {
    bool found[8];
    for (std::size_t i = 0; i < 8; ++i) {
        Int2 cell = Pos() + TovikCores::Tools::Directions::Directions8[i];
        auto* item = Area()->GetObject(cell.x, cell.y);
        if (!item) {
            found[i] = false;
            continue;
        }
        auto* tile = dynamic_cast<ITile*>(item);
        if (!tile) throw TovikCores::Tools::InvalidCastError();
        // An empty std::function tests as false and would throw if called, so without a predicate
        // any tile counts.
        found[i] = !predicate || predicate(tile);
    }
    return {found[0], found[1], found[2], found[3], found[4], found[5], found[6], found[7]};
}

}  // namespace Cores::Models
