#pragma once
// The land tool's panel: its fruit toggles choose the fruit of the lands painted.

#include "Scripts/Scenes/Workshops/Inspectors/FruitInspector.h"

namespace Scenes::Workshops::Inspectors {

class LandInspector : public FruitInspector<LandInspector> {
public:
    static constexpr const char* TemplatePath = "Workshops/LandInspector";
    static constexpr const char* ObjectName = "LandInspector";

    // Set in the template; entry i for fruit i.
    std::vector<Platform::Handle<Platform::Ui::Toggle>> landToggles;

    const std::vector<Platform::Handle<Platform::Ui::Toggle>>& FruitToggles() const { return landToggles; }
};

}  // namespace Scenes::Workshops::Inspectors
