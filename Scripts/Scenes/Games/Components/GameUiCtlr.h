#pragma once
// Marks the root of the game scene's UI, for the controller to hold.

#include "Platform/Engine/Component.h"

namespace Scenes::Games::Components {

class GameUiCtlr : public Platform::Component {};

}  // namespace Scenes::Games::Components
