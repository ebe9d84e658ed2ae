/*
 * Boils the on and off reports of six toggles down to one current tool, from which PlaceMode
 * derives whether it works on tiles or gaps. Start ties each toggle to its own handler, which logs
 * and then sets mToolType to its tool or to None. The handlers share that field and clear it
 * without checking whose tool it holds, so they rely on the off report coming before the on
 * report.
 */
#include "Scripts/Scenes/Workshops/Components/ToolsView.h"

#include <fmt/format.h>

#include "Scripts/Scenes/Workshops/Inspectors/LandInspector.h"
#include "Scripts/Scenes/Workshops/Inspectors/PlibInspector.h"
#include "TovikCores/Tools/Log.h"

namespace Scenes::Workshops::Components {

using Models::EPlaceMode;
using Models::EToolType;
using TovikCores::Tools::Log;

namespace {
const char* Text(bool check) { return check ? "True" : "False"; }
}  // namespace

EPlaceMode ToolsView::PlaceMode() const {
    switch (mToolType) {
        case EToolType::None: return EPlaceMode::None;
        case EToolType::Knife: return EPlaceMode::Gap;
        // Floor, Block, Land, Teleport and Plib end up here, as would a new tool type without a
        // case of its own.
        default: return EPlaceMode::Tile;
    }
}

void ToolsView::Start() {
    // The toggles may outlive the palette; their listeners hold it weakly.
    Platform::Handle<ToolsView> self(std::static_pointer_cast<ToolsView>(shared_from_this()));
    auto subscribe = [&self](const Platform::Handle<ToggleCtlr>& toggle, void (ToolsView::*handler)(bool)) {
        toggle->AddListener([self, handler](bool check) {
            // A report that comes after the palette is gone finds no view and does nothing.
            if (auto view = self.Get()) (view.get()->*handler)(check);
        });
    };
    subscribe(floorTgl, &ToolsView::OnFloorValueChanged);
    subscribe(blockTgl, &ToolsView::OnBlockValueChanged);
    subscribe(knifeTgl, &ToolsView::OnKnifeValueChanged);
    subscribe(landTgl, &ToolsView::OnLandValueChanged);
    subscribe(teleportTgl, &ToolsView::OnTeleportValueChanged);
    subscribe(plibTgl, &ToolsView::OnPlibValueChanged);
}

void ToolsView::OnFloorValueChanged(bool check) {
    Log::N(fmt::format("OnFloorValueChanged check:{0}", Text(check)));
    // Going from Floor to Block takes the field through Floor, None, Block. In the reverse order
    // the late off report would leave None while the Block toggle is on.
    mToolType = check ? EToolType::Floor : EToolType::None;
}

void ToolsView::OnBlockValueChanged(bool check) {
    Log::N(fmt::format("OnBlockValueChanged check:{0}", Text(check)));
    mToolType = check ? EToolType::Block : EToolType::None;
}

void ToolsView::OnKnifeValueChanged(bool check) {
    Log::N(fmt::format("OnKnifeValueChanged check:{0}", Text(check)));
    mToolType = check ? EToolType::Knife : EToolType::None;
}

void ToolsView::OnLandValueChanged(bool check) {
    Log::N(fmt::format("OnLandValueChanged check:{0}", Text(check)));
    mToolType = check ? EToolType::Land : EToolType::None;
    // landTgl goes along as the button that shows the fruit chosen in the panel.
    if (check) Inspectors::LandInspector::Show(inspectorParentRt, landTgl);
    else Inspectors::LandInspector::Hide();
}

void ToolsView::OnTeleportValueChanged(bool check) {
    Log::N(fmt::format("check:{0}", Text(check)));
    mToolType = check ? EToolType::Teleport : EToolType::None;
}

void ToolsView::OnPlibValueChanged(bool check) {
    Log::N(fmt::format("OnPlibValueChanged check:{0}", Text(check)));
    mToolType = check ? EToolType::Plib : EToolType::None;
    if (check) Inspectors::PlibInspector::Show(inspectorParentRt, plibTgl);
    else Inspectors::PlibInspector::Hide();
}

}  // namespace Scenes::Workshops::Components
