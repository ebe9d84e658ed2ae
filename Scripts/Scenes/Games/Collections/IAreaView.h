#pragma once
// The face of a layer view that its piece views place themselves through.

#include "Platform/Base/Math.h"
#include "Scripts/Scenes/Commons/Components/DataView.h"

namespace Scenes::Games::Collections {

class IAreaView : public virtual Commons::Components::IDataView {
public:
    // A tile cell's centre in the layer's local space (one tile is one unit, the layer centred on its origin).
    virtual Float2 TilePos2Local(Float2 pos) const = 0;
    // A gap-grid cell in the layer's local space (half-unit spacing); meant for the gaps layer.
    virtual Float2 GapPos2Local(Float2 pos) const = 0;
};

}  // namespace Scenes::Games::Collections
