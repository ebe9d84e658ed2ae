#pragma once
// The Plib tool's panel: its fruit toggles choose the fruit of the Plibs painted, and a toggle
// chooses whether they sleep.

#include "Cores/Models/IPlib.h"
#include "Scripts/Scenes/Workshops/Inspectors/FruitInspector.h"

namespace Scenes::Workshops::Inspectors {

class PlibInspector : public FruitInspector<PlibInspector> {
public:
    static constexpr const char* TemplatePath = "Workshops/PlibInspector";
    static constexpr const char* ObjectName = "PlibInspector";

    // Set in the template; entry i for fruit i.
    std::vector<Platform::Handle<Platform::Ui::Toggle>> fruitToggles;
    Platform::Handle<Platform::Ui::Toggle> sleepT;

    // Sleep while the sleep toggle is on, else Active; Active without a panel.
    static Cores::Models::IPlib::EState GetState();

    const std::vector<Platform::Handle<Platform::Ui::Toggle>>& FruitToggles() const { return fruitToggles; }
};

}  // namespace Scenes::Workshops::Inspectors
