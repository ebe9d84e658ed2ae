#pragma once
// The level editor's view templates: "Workshops/Indicator", "Workshops/PlibInspector",
// "Workshops/LandInspector" and "Workshops/KnifeInspector".

namespace Assets::Scenes {

void RegisterWorkshopTemplates();

}  // namespace Assets::Scenes
