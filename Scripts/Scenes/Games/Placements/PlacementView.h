#pragma once
// The bases of the piece views: a view of one board piece, placed by the layer view that holds
// it, on the tile grid or on the gap grid.

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Scripts/Scenes/Commons/Components/DataView.h"
#include "Scripts/Scenes/Games/Collections/IAreaView.h"
#include "TovikCores/Tools/Errors.h"

namespace Scenes::Games::Placements {

class IPlacementView : public virtual Commons::Components::IDataView {
public:
    // The layer view that holds this piece view; none once deleted (or when that view is gone).
    virtual std::shared_ptr<Collections::IAreaView> AreaView() const = 0;
    virtual void AreaView(const std::shared_ptr<Collections::IAreaView>& areaView) = 0;
    // Clears AreaView and destroys the view's object.
    virtual Platform::Task<void> Delete() = 0;
    // Puts the view at once on the end cell; start is not used.
    virtual Platform::Task<void> ChangeOffset(Int2 start, Int2 end) = 0;
};

// Views of pieces on the tile grid and on the gap grid.
class ITileView : public virtual IPlacementView {};
class IGapView : public virtual IPlacementView {};
// Views of grounds and props (tiles), of pieces on edges and on corners (gaps).
class IGroundView : public virtual ITileView {};
class IPropView : public virtual ITileView {};
class IEdgeView : public virtual IGapView {};
class IApexView : public virtual IGapView {};

template <typename TData>
class PlacementView : public Commons::Components::DataView<TData>, public virtual IPlacementView {
public:
    std::shared_ptr<Collections::IAreaView> AreaView() const override { return mAreaView.lock(); }
    void AreaView(const std::shared_ptr<Collections::IAreaView>& areaView) override { mAreaView = areaView; }
    Platform::Task<void> Delete() override {
        mAreaView.reset();
        Platform::Destroy(this->gameObject());
        co_return;
    }

protected:
    // The layer view, which a positioned view needs.
    std::shared_ptr<Collections::IAreaView> RequireAreaView() const {
        auto areaView = AreaView();
        if (!areaView) throw TovikCores::Tools::NullReferenceError("The piece view has no layer view.");
        return areaView;
    }
    void PlaceAt(Float2 local) { this->gameObject().localPosition = {local.x, local.y, 0}; }

private:
    std::weak_ptr<Collections::IAreaView> mAreaView;  // back-edge: the layer view owns this view
};

template <typename TData> class TileView : public PlacementView<TData>, public virtual ITileView {
public:
    Platform::Task<void> ChangeOffset(Int2 start, Int2 end) override {
        (void)start;
        this->PlaceAt(this->RequireAreaView()->TilePos2Local(Float2(end)));
        co_return;
    }
};

template <typename TData> class GapView : public PlacementView<TData>, public virtual IGapView {
public:
    Platform::Task<void> ChangeOffset(Int2 start, Int2 end) override {
        (void)start;
        this->PlaceAt(this->RequireAreaView()->GapPos2Local(Float2(end)));
        co_return;
    }
};

template <typename TGround> class GroundView : public TileView<TGround>, public virtual IGroundView {};
template <typename TProp> class PropView : public TileView<TProp>, public virtual IPropView {};
template <typename TData> class EdgeView : public GapView<TData>, public virtual IEdgeView {};
template <typename TData> class ApexView : public GapView<TData>, public virtual IApexView {};

}  // namespace Scenes::Games::Placements
