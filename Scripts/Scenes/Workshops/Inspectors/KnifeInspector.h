#pragma once
// The knife tool's panel: it has no content, and the palette does not open it.

#include "Scripts/Scenes/Workshops/Inspectors/Inspector.h"

namespace Scenes::Workshops::Inspectors {

class KnifeInspector : public Inspector<KnifeInspector> {
public:
    static constexpr const char* TemplatePath = "Workshops/KnifeInspector";
    static constexpr const char* ObjectName = "KnifeInspector";
};

}  // namespace Scenes::Workshops::Inspectors
