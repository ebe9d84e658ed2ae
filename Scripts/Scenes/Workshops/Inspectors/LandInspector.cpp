/*
 * Keeps the fruit picked on the panel's toggles and answers for it statically, with Fruit0
 * standing in while no panel is alive.
 */
#include "Scripts/Scenes/Workshops/Inspectors/LandInspector.h"

#include "Scripts/Scenes/Workshops/Inspectors/FruitToggles.h"

namespace Scenes::Workshops::Inspectors {

using Cores::Models::EFruit;

EFruit LandInspector::GetFruit() {
    auto panel = Instance();
    return panel ? panel->mFruit : EFruit::Fruit0;
}

void LandInspector::Start() { FruitToggles::Subscribe(*this, landToggles); }

void LandInspector::SetFruitToggleChanged(int index, bool check) {
    mFruit = FruitToggles::Chosen(landToggles, index, check, mCaller);
}

}  // namespace Scenes::Workshops::Inspectors
