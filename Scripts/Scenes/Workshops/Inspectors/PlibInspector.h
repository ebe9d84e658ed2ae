#pragma once
// The Plib tool's panel: one toggle per fruit (entry i for fruit i) chooses the fruit of the
// Plibs painted, and a toggle chooses whether they sleep.

#include <vector>

#include "Cores/Models/Enums.h"
#include "Cores/Models/IPlib.h"
#include "Platform/Ui/Toggle.h"
#include "Scripts/Scenes/Workshops/Inspectors/Inspector.h"

namespace Scenes::Workshops::Inspectors {

class PlibInspector : public Inspector<PlibInspector> {
public:
    static constexpr const char* TemplatePath = "Workshops/PlibInspector";
    static constexpr const char* ObjectName = "PlibInspector";

    // Set in the template.
    std::vector<Platform::Handle<Platform::Ui::Toggle>> fruitToggles;
    Platform::Handle<Platform::Ui::Toggle> sleepT;

    // The panel's fruit; Fruit0 without a panel.
    static Cores::Models::EFruit GetFruit();
    // Sleep while the sleep toggle is on, else Active; Active without a panel.
    static Cores::Models::IPlib::EState GetState();

    // On: the fruit of that toggle, shown on the tool's button; off: Fruit0, the button unchanged.
    void SetFruitToggleChanged(int index, bool check);

protected:
    void Start() override;

private:
    Cores::Models::EFruit mFruit = Cores::Models::EFruit::Fruit0;
};

}  // namespace Scenes::Workshops::Inspectors
