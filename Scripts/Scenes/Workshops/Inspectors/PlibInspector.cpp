#include "Scripts/Scenes/Workshops/Inspectors/PlibInspector.h"

#include "Scripts/Scenes/Workshops/Inspectors/FruitToggles.h"

namespace Scenes::Workshops::Inspectors {

using Cores::Models::EFruit;
using Cores::Models::IPlib;

EFruit PlibInspector::GetFruit() {
    auto panel = Instance();
    return panel ? panel->mFruit : EFruit::Fruit0;
}

IPlib::EState PlibInspector::GetState() {
    auto panel = Instance();
    auto sleep = panel ? panel->sleepT.Get() : nullptr;
    return sleep && sleep->isOn() ? IPlib::EState::Sleep : IPlib::EState::Active;
}

void PlibInspector::Start() { FruitToggles::Subscribe(*this, fruitToggles); }

void PlibInspector::SetFruitToggleChanged(int index, bool check) {
    mFruit = FruitToggles::Chosen(fruitToggles, index, check, mCaller);
}

}  // namespace Scenes::Workshops::Inspectors
