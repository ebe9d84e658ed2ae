#pragma once
// A paint handler: carries out the strokes of one tool on the Mold, one cell at a time.

#include "Platform/Base/Math.h"
#include "Scripts/Scenes/Workshops/Models/EToolType.h"

namespace Scenes::Workshops::Helpers {

class IToggleHandler {
public:
    virtual ~IToggleHandler() = default;
    // Only for the handler's own tool.
    virtual bool CanHandle(Models::EToolType toolType) const = 0;
    // One step of a stroke: press true for a cell the stroke reaches, false for its release.
    // The first cell inside the handler's grid decides whether the whole stroke inserts (the
    // cell lacks the handler's thing) or erases (it has it); the release forgets the decision.
    // Cells outside the grid change nothing.
    virtual void Handle(Int2 pos, bool press) = 0;
};

}  // namespace Scenes::Workshops::Helpers
