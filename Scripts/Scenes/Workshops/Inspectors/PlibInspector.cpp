/*
 * Reads the sleep state from the toggle itself at each call; a missing toggle, like a missing
 * panel, gives Active.
 */
#include "Scripts/Scenes/Workshops/Inspectors/PlibInspector.h"

namespace Scenes::Workshops::Inspectors {

Cores::Models::IPlib::EState PlibInspector::GetState() {
    auto panel = Instance();
    auto sleep = panel ? panel->sleepT.Get() : nullptr;
    return sleep && sleep->isOn() ? Cores::Models::IPlib::EState::Sleep : Cores::Models::IPlib::EState::Active;
}

}  // namespace Scenes::Workshops::Inspectors
