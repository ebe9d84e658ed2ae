#pragma once
// Operations the game scene applies to the plates it builds.

#include "Cores/Models/IPlate.h"

namespace Cores::Tools {

class PlateEx {
public:
    // On a plate with teleports and Plibs: an exit on the cell of the first Plib in position order,
    // replacing the prop there.
    static void SetExit(Models::IPlate& plate);
};

}  // namespace Cores::Tools
