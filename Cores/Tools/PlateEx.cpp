/*
 * Puts an exit on a plate that has a teleport, at the first non-null entry of its Plibs; otherwise
 * the plate stays as it is.
 */
#include "Cores/Tools/PlateEx.h"

#include "Cores/Models/IPlib.h"

namespace Cores::Tools {

void PlateEx::SetExit(Models::IPlate& plate) {
    bool hasTeleport = false;
    for (auto& prop : *plate.Props())
        if (dynamic_cast<Models::ITeleport*>(prop.get())) hasTeleport = true;
    if (!hasTeleport) return;
    for (auto& plib : *plate.Plibs()) {
        if (!plib) continue;
        plate.InsertProp(plib->Pos().x, plib->Pos().y, Models::Exit::Create());
        return;
    }
}

}  // namespace Cores::Tools
