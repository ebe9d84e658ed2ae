#pragma once
// The base of the board views (the game's and the editor's): the five layer views, the board
// background and mask, the camera fitter, and the conversions between cells, gap-grid cells and
// the board's local space (one tile one unit, the board centred on the view's origin).

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "Platform/Base/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Render/SpriteMask.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Scripts/Scenes/Commons/Components/CameraCtlr.h"
#include "Scripts/Scenes/Commons/Components/DataView.h"
#include "TovikCores/Tools/Errors.h"
#include "TovikCores/Tools/MathEx.h"

namespace Scenes::Games::Collections {

class GroundsView;
class GapsView;
class LandsView;
class PropsView;
class PlibsView;

// TWare: a board (Cores::Models::IWare or a board interface extending it).
template <typename TWare> class WareView : public Commons::Components::DataView<TWare> {
public:
    // Set in the scene data.
    Platform::Handle<Platform::Render::SpriteRenderer> sr;  // the board background
    Platform::Handle<GroundsView> groundsView;
    Platform::Handle<GapsView> gapsView;
    Platform::Handle<LandsView> landsView;
    Platform::Handle<PropsView> propsView;
    Platform::Handle<PlibsView> plibsView;
    Platform::Handle<Platform::Render::SpriteMask> mask;  // clips the pieces to the board; scaled to it
    Platform::Handle<Commons::Components::CameraCtlr> cameraCtlr;
    float backgroundResizeDuration = 0.25f;

    // The bound board's size in tiles and its gap grid's size.
    Int2 TileSize() const { return RequireData().TileSize(); }
    Int2 GapSize() const { return RequireData().GapSize(); }

protected:
    // A part the scene data must set; the load fails without it.
    template <typename T> static std::shared_ptr<T> Require(const Platform::Handle<T>& handle, std::string_view field) {
        auto object = handle.Get();
        if (!object) throw Platform::MissingReferenceError("The board view has no " + std::string(field) + ".");
        return object;
    }

    Float3 TilePos2Local(Float2 pos) const {
        Int2 size = TileSize();
        return {pos.x + float(1 - size.x) * 0.5f, pos.y + float(1 - size.y) * 0.5f, 0};
    }
    Float3 GapPos2Local(Float2 pos) const {
        Int2 size = GapSize();
        return {pos.x * 0.5f + float(1 - size.x) * 0.25f, pos.y * 0.5f + float(1 - size.y) * 0.25f, 0};
    }
    // The tile whose centre is nearest; halfway between two, the higher one.
    Int2 Local2TilePos(Float3 local) const {
        Int2 size = TileSize();
        using TovikCores::Tools::FloatEx;
        return {FloatEx::ClampInt(local.x + float(size.x - 1) * 0.5f),
                FloatEx::ClampInt(local.y + float(size.y - 1) * 0.5f)};
    }
    // The nearest point of the half-unit gap lattice; halfway between two, the higher one.
    Int2 Local2GapPos(Float3 local) const {
        Int2 size = GapSize();
        using TovikCores::Tools::FloatEx;
        return {FloatEx::ClampInt(2 * local.x + float(size.x - 1) * 0.5f),
                FloatEx::ClampInt(2 * local.y + float(size.y - 1) * 0.5f)};
    }

    // The child views that reported OnChangeStart and not yet OnChangeEnd (identity only).
    std::unordered_set<Commons::Components::IDataView*> mChangingChildViews;

private:
    const TWare& RequireData() const {
        if (!this->Data()) throw TovikCores::Tools::NullReferenceError("The board view is not loaded.");
        return *this->Data();
    }
};

}  // namespace Scenes::Games::Collections
