#pragma once
// The editor's board view: shows the Mold under edit with the game's five layer views, fits
// its pointer collider, the camera, the background and the mask to the board (again after
// every resize), turns pointer strokes into paint operations with cell highlights, and turns
// finished resize-handle drags into resizes. Strokes and drags reach the Mold only while the
// board is fully shown.

#include <memory>
#include <vector>

#include "Cores/Observers/Registration.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectPool.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Scripts/Scenes/Games/Collections/WareView.h"
#include "Scripts/Scenes/Workshops/Components/IndicatorView.h"
#include "Scripts/Scenes/Workshops/Components/MoldInput.h"
#include "Scripts/Scenes/Workshops/Components/ResizeHandles.h"
#include "Scripts/Scenes/Workshops/Components/ToolsView.h"
#include "Scripts/Scenes/Workshops/Helpers/IToggleHandler.h"
#include "Scripts/Scenes/Workshops/Models/IMold.h"

namespace Scenes::Workshops::Components {

class MoldView : public Games::Collections::WareView<Models::IMold> {
public:
    class MoldObserver;
    class AreaViewObserver;
    class InputCallback;
    class SizeHandlesCallback;

    // Set in the scene data. cd and input sit on this view's object, so the pointer's points
    // are in the board's local space.
    Platform::Handle<Platform::Physics::BoxCollider2D> cd;
    Platform::Handle<MoldInput> input;
    Platform::Handle<Platform::GameObject> indicatorsT;  // the highlights are made under it
    Platform::Handle<ToolsView> toolsView;
    Platform::Handle<ResizeHandles> resizeHandles;

    // Binds the Mold, waits 250 ms, fits the collider, camera, background and mask, loads the
    // layers (grounds, gaps, lands, props, Plibs) and the handles, then takes strokes and drags.
    // A view destroyed meanwhile stops at its next step.
    Platform::Task<void> LoadData(std::shared_ptr<Models::IMold> data) override;
    // Stops taking strokes and drags, unloads the handles and the layers in the reverse order,
    // waits 250 ms and unbinds.
    Platform::Task<void> UnloadData() override;

    // One step of a stroke for the tool's handler; nothing for a tool without one.
    void TogglePlacement(Models::EToolType toolType, Int2 pos, bool press);

private:
    // Fits the collider at once, then awaits the camera, background and mask fits.
    Platform::Task<void> FitToBoard(Int2 size);

    std::vector<std::unique_ptr<Helpers::IToggleHandler>> mToggleHandlers;
    std::unique_ptr<MoldObserver> mMoldObserver;          // none while unbound
    std::unique_ptr<AreaViewObserver> mAreaViewObserver;  // none while unbound
};

// Refits the board after every resize of the bound Mold.
class MoldView::MoldObserver : public Cores::Observers::IObserver<Models::MoldUpdater>, public Models::MoldUpdater {
public:
    MoldObserver(MoldView* owner, const std::shared_ptr<Models::IMold>& mold);
    Models::MoldUpdater* Updater() override { return this; }
    void OnResize(Int2 start, Int2 end, Cores::Models::Vector4Int rect) override;

private:
    MoldView* mOwner;  // the view holds this observer
    Cores::Observers::Registration mRegistration;
};

// Keeps the Plibs layer view in the set of changing child views while it changes.
class MoldView::AreaViewObserver : public Cores::Observers::IObserver<Commons::Components::DataViewUpdater>,
                                   public Commons::Components::DataViewUpdater {
public:
    AreaViewObserver(MoldView* owner, const std::shared_ptr<Commons::Components::IDataView>& areaView);
    DataViewUpdater* Updater() override { return this; }
    void OnChangeStart(Commons::Components::IDataView* dataView) override;
    void OnChangeEnd(Commons::Components::IDataView* dataView) override;

private:
    MoldView* mOwner;  // the view holds this observer
    Cores::Observers::Registration mRegistration;
};

// The strokes of one load of the board: tool and place mode taken at the press, a highlight
// on the cell under the pointer, each new cell handed to the tool's handler.
class MoldView::InputCallback : public MoldInput::ICallback {
public:
    using Pool = Platform::ObjectPool<IndicatorView>;
    static constexpr std::size_t PoolCapacity = 4;
    static constexpr std::size_t PoolMaxSize = 16;

    explicit InputCallback(Platform::Handle<MoldView> owner);
    // The highlight of a stroke still in progress goes with its load.
    ~InputCallback() override;
    InputCallback(const InputCallback&) = delete;
    InputCallback& operator=(const InputCallback&) = delete;

    struct PosAndSnap {
        Int2 pos;
        Float3 positionSnap;
    };
    // The tile (None, Tile) or gap-grid point (Gap) nearest to the board-local point, and its
    // centre; (0, 0) and the origin for another mode.
    PosAndSnap GetPosAndPositionSnap(Float3 position, Models::EPlaceMode placeMode) const;

    void OnPress(Float3 position) override;
    void OnMove(Float3 position) override;
    void OnRelease(Float3 position) override;

private:
    // A highlight from the pool, shown at the point and made the current one.
    void ShowIndicator(Float3 positionSnap);

    Platform::Handle<MoldView> mOwner;
    // Shared so that a highlight given back after this load is gone finds it gone.
    std::shared_ptr<Pool> mIndicatorViewPool;
    std::shared_ptr<IndicatorView> mIndicatorView;  // none between strokes
    Models::EToolType mToolType = Models::EToolType::None;
    Models::EPlaceMode mPlaceMode = Models::EPlaceMode::None;
};

// Turns a finished handle drag into margins, in whole cells, and resizes the Mold by them.
class MoldView::SizeHandlesCallback : public ResizeHandles::ICallback {
public:
    explicit SizeHandlesCallback(Platform::Handle<MoldView> owner) : mOwner(std::move(owner)) {}
    void OnBeginDrag(Int2 direction, Float3 position) override;
    void OnDrag(Int2 direction, Float3 position) override;
    void OnEndDrag(Int2 direction, Float3 position) override;

    // The margins of a drag by offset along the handle's direction, taken to the nearest whole
    // cell (halves up); zero for any other direction.
    static Cores::Models::Vector4Int Margins(Int2 direction, Float3 offset);

private:
    Platform::Handle<MoldView> mOwner;
    Float3 mBeginDragPosition;
};

}  // namespace Scenes::Workshops::Components
