#pragma once
// The land tool's panel: one toggle per fruit (entry i for fruit i) chooses the fruit of the
// lands painted.

#include <vector>

#include "Cores/Models/Enums.h"
#include "Platform/Ui/Toggle.h"
#include "Scripts/Scenes/Workshops/Inspectors/Inspector.h"

namespace Scenes::Workshops::Inspectors {

class LandInspector : public Inspector<LandInspector> {
public:
    static constexpr const char* TemplatePath = "Workshops/LandInspector";
    static constexpr const char* ObjectName = "LandInspector";

    // Set in the template.
    std::vector<Platform::Handle<Platform::Ui::Toggle>> landToggles;

    // The panel's fruit; Fruit0 without a panel.
    static Cores::Models::EFruit GetFruit();

    // On: the fruit of that toggle, shown on the tool's button; off: Fruit0, the button unchanged.
    void SetFruitToggleChanged(int index, bool check);

protected:
    void Start() override;

private:
    Cores::Models::EFruit mFruit = Cores::Models::EFruit::Fruit0;
};

}  // namespace Scenes::Workshops::Inspectors
