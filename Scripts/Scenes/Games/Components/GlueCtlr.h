#pragma once
// Shows one object per glued side of a piece.

#include "Cores/Collections/Glues.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"

namespace Scenes::Games::Components {

class GlueCtlr : public Platform::Component {
public:
    // Set in the scene data.
    Platform::Handle<Platform::GameObject> up;
    Platform::Handle<Platform::GameObject> down;
    Platform::Handle<Platform::GameObject> left;
    Platform::Handle<Platform::GameObject> right;

    // Each side's object is active exactly when that side is glued.
    void ChangeGlues(Cores::Collections::Glues glues);
};

}  // namespace Scenes::Games::Components
