#pragma once
// The tool palette: six toggle buttons (Floor, Block, Knife, Land, Teleport, Plib) of which at
// most one is on, the current tool and where it places. The Land and Plib tools show their
// panels under inspectorParentRt while they are on.

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/RectTransform.h"
#include "Scripts/Scenes/Workshops/Components/ToggleCtlr.h"
#include "Scripts/Scenes/Workshops/Models/EPlaceMode.h"
#include "Scripts/Scenes/Workshops/Models/EToolType.h"

namespace Scenes::Workshops::Components {

class ToolsView : public Platform::Component {
public:
    // Set in the scene data. The toggles share a group that reports the toggle going off
    // before the one going on.
    Platform::Handle<Platform::Ui::RectTransform> inspectorParentRt;
    Platform::Handle<ToggleCtlr> floorTgl;
    Platform::Handle<ToggleCtlr> blockTgl;
    Platform::Handle<ToggleCtlr> knifeTgl;
    Platform::Handle<ToggleCtlr> landTgl;
    Platform::Handle<ToggleCtlr> teleportTgl;
    Platform::Handle<ToggleCtlr> plibTgl;

    // None while no tool is on.
    Models::EToolType ToolType() const { return mToolType; }
    void ToolType(Models::EToolType toolType) { mToolType = toolType; }
    // Gap for the knife, None for no tool, else Tile.
    Models::EPlaceMode PlaceMode() const;

    void OnFloorValueChanged(bool check);
    void OnBlockValueChanged(bool check);
    void OnKnifeValueChanged(bool check);
    void OnLandValueChanged(bool check);
    void OnTeleportValueChanged(bool check);
    void OnPlibValueChanged(bool check);

protected:
    void Start() override;

private:
    Models::EToolType mToolType = Models::EToolType::None;
};

}  // namespace Scenes::Workshops::Components
