/*
 * Carries the board through one load, from binding a Mold to unbinding it. Pointer points reach
 * InputCallback, are snapped to a cell and go through TogglePlacement to the handler for the tool.
 * Handle drags become margins for the Mold's Resize, and the resulting OnResize brings control
 * back to FitToBoard. The input callbacks hold the view through a handle and check it on use,
 * while the observers hold a plain pointer and so must not outlive the view.
 */
#include "Scripts/Scenes/Workshops/Components/MoldView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <fmt/ostream.h>

#include "Platform/Tasks/Awaitables.h"
#include "Platform/Tweens/Shortcuts.h"
#include "Scripts/Scenes/Games/Collections/GapsView.h"
#include "Scripts/Scenes/Games/Collections/GroundsView.h"
#include "Scripts/Scenes/Games/Collections/LandsView.h"
#include "Scripts/Scenes/Games/Collections/PlibsView.h"
#include "Scripts/Scenes/Games/Collections/PropsView.h"
#include "Scripts/Scenes/Workshops/Helpers/ToggleHandlers.h"
#include "TovikCores/Tools/Log.h"
#include "TovikCores/Tools/TweenEx.h"

namespace Scenes::Workshops::Components {

using Commons::Components::IDataView;
using Cores::Models::Vector4Int;
using Models::EPlaceMode;
using Models::EToolType;
using Models::IMold;
using TovikCores::Tools::Log;

namespace {

constexpr double LoadPause = 0.25;

// Rounds halves up; far beyond any board for a drag across the whole screen.
int RoundHalfUp(float value) {
    // Must come before the clamp, which lets NaN through; converting NaN to int is undefined.
    if (!std::isfinite(value)) return 0;
    // 1.5 becomes 2, while -1.5 becomes -1 and -0.5 becomes 0. The clamp keeps the value within
    // the range of int.
    return int(std::clamp(std::floor(value + 0.5f), -1.0e6f, 1.0e6f));
}

}  // namespace

Platform::Task<void> MoldView::LoadData(std::shared_ptr<IMold> data) {
    co_await WareView::LoadData(data);
    auto plibs = Require(plibsView, "plibsView");
    // Both observers are in place before any layer loads, so a change the Plibs layer reports
    // during its own load is already tracked.
    mMoldObserver = std::make_unique<MoldObserver>(this, data);
    mAreaViewObserver = std::make_unique<AreaViewObserver>(this, plibs);
    co_await Platform::Delay(LoadPause);
    // The scene may have been destroyed during the wait, so the view is checked again before its
    // scene objects are used.
    if (!IsAlive()) co_return;
    co_await FitToBoard(data->Size());
    if (!IsAlive()) co_return;

    auto grounds = Require(groundsView, "groundsView");
    auto gaps = Require(gapsView, "gapsView");
    auto lands = Require(landsView, "landsView");
    auto props = Require(propsView, "propsView");
    auto handles = Require(resizeHandles, "resizeHandles");
    co_await grounds->LoadData(data->Grounds());
    co_await gaps->LoadData(data->Gaps());
    co_await lands->LoadData(data->Lands());
    co_await props->LoadData(data->Props());
    co_await plibs->LoadData(data->Plibs());
    co_await handles->LoadData(data);
    if (!IsAlive()) co_return;

    // The handlers are bound to this load's Mold, so they are rebuilt each time. Their order would
    // matter only if two accepted the same tool, since TogglePlacement stops at the first match.
    mToggleHandlers.clear();
    mToggleHandlers.push_back(std::make_unique<Helpers::FloorToggleHandler>(data));
    mToggleHandlers.push_back(std::make_unique<Helpers::BlockToggleHandler>(data));
    mToggleHandlers.push_back(std::make_unique<Helpers::KnifeToggleHandler>(data));
    mToggleHandlers.push_back(std::make_unique<Helpers::LandToggleHandler>(data));
    mToggleHandlers.push_back(std::make_unique<Helpers::TeleportToggleHandler>(data));
    mToggleHandlers.push_back(std::make_unique<Helpers::PlibToggleHandler>(data));
    Platform::Handle<MoldView> self(std::static_pointer_cast<MoldView>(shared_from_this()));
    // Installed last: from here on a press can change the Mold, so the layers, handles and toggle
    // handlers must be ready.
    Require(input, "input")->callback = std::make_shared<InputCallback>(self);
    handles->callback = std::make_shared<SizeHandlesCallback>(self);
}

Platform::Task<void> MoldView::UnloadData() {
    // The callbacks go first so that no stroke or drag edits the Mold while its layers are taken
    // down. Get is used with a check because the handles and the input may already be gone with
    // the scene.
    if (auto handles = resizeHandles.Get()) handles->callback.reset();
    if (auto pointer = input.Get()) pointer->callback.reset();
    mToggleHandlers.clear();
    // Pieces and handles that went with a destroyed scene need no unloading.
    if (IsAlive()) {
        auto plibs = Require(plibsView, "plibsView");
        auto props = Require(propsView, "propsView");
        auto lands = Require(landsView, "landsView");
        auto gaps = Require(gapsView, "gapsView");
        auto grounds = Require(groundsView, "groundsView");
        co_await Require(resizeHandles, "resizeHandles")->UnloadData();
        co_await plibs->UnloadData();
        co_await props->UnloadData();
        co_await lands->UnloadData();
        co_await gaps->UnloadData();
        co_await grounds->UnloadData();
        co_await Platform::Delay(LoadPause);
        // The Plibs layer can no longer report the end of a change it began.
        mChangingChildViews.erase(plibs.get());
    }
    // Done even when the view is no longer alive, because both observers keep a plain pointer to
    // it.
    mAreaViewObserver.reset();
    mMoldObserver.reset();
    co_await WareView::UnloadData();
}

void MoldView::TogglePlacement(EToolType toolType, Int2 pos, bool press) {
    for (const auto& handler : mToggleHandlers) {
        if (!handler->CanHandle(toolType)) continue;
        handler->Handle(pos, press);
        return;
    }
}

Platform::Task<void> MoldView::FitToBoard(Int2 size) {
    float w = float(size.x), h = float(size.y);
    // One extra cell on each side leaves room for the resize handles: an 8x6 board gets a 10x8
    // collider, and the camera is fitted to the same 10x8.
    Require(cd, "cd")->size = {w + 2, h + 2};
    auto camera = Require(cameraCtlr, "cameraCtlr")->AdapterWare({size.x + 2, size.y + 2});
    // The background reaches 0.06 of a cell past the board on each side, whereas the mask is
    // scaled to the bare board size.
    auto background =
        TovikCores::Tools::TweenEx::TweenSize(*Require(sr, "sr"), {w + 0.12f, h + 0.12f}, backgroundResizeDuration);
    auto maskScale = Platform::TweenScale(Require(mask, "mask")->gameObject(), {w, h, 1}, backgroundResizeDuration);
    // Tweens of objects destroyed meanwhile end without writing; nothing follows the wait.
    co_await Platform::WhenAll(std::move(camera), background, maskScale);
}

MoldView::MoldObserver::MoldObserver(MoldView* owner, const std::shared_ptr<IMold>& mold)
    : mOwner(owner), mRegistration(Cores::Observers::Registration::Add<Models::MoldUpdater>(mold, this)) {}

// Only the final size matters here. The fit runs on its own, so whoever reports the resize does
// not wait for the tweens.
void MoldView::MoldObserver::OnResize(Int2, Int2 end, Vector4Int) { Platform::Forget(mOwner->FitToBoard(end)); }

MoldView::AreaViewObserver::AreaViewObserver(MoldView* owner, const std::shared_ptr<IDataView>& areaView)
    : mOwner(owner),
      mRegistration(Cores::Observers::Registration::Add<Commons::Components::DataViewUpdater>(areaView, this)) {}

void MoldView::AreaViewObserver::OnChangeStart(IDataView* dataView) { mOwner->mChangingChildViews.insert(dataView); }

void MoldView::AreaViewObserver::OnChangeEnd(IDataView* dataView) { mOwner->mChangingChildViews.erase(dataView); }

MoldView::InputCallback::InputCallback(Platform::Handle<MoldView> owner) : mOwner(std::move(owner)) {
    Pool::Options options;
    options.onGet = [](IndicatorView& indicator) { indicator.Acquired(); };
    options.onRelease = [](IndicatorView& indicator) { indicator.Released(); };
    options.onDestroy = [](IndicatorView& indicator) { indicator.Destroyed(); };
    options.collectionCheck = true;
    options.defaultCapacity = PoolCapacity;
    options.maxSize = PoolMaxSize;
    // The pool is only asked for a highlight through this callback, which owns it.
    auto create = [this]() -> std::shared_ptr<IndicatorView> {
        auto parent = Require(Require(mOwner, "owner")->indicatorsT, "indicatorsT");
        // Read when a highlight is made, by which time the constructor has assigned the pool. It
        // is weak because a highlight resting in the pool would otherwise keep that pool alive
        // through its own callback.
        std::weak_ptr<Pool> pool = mIndicatorViewPool;
        return IndicatorView::Generate(*parent, [pool](const std::shared_ptr<IndicatorView>& indicator) {
            if (auto live = pool.lock()) live->Release(indicator);
            else indicator->Destroyed();
        });
    };
    mIndicatorViewPool = std::make_shared<Pool>(create, std::move(options));
}

MoldView::InputCallback::~InputCallback() {
    // A highlight in use is outside the pool, so it has to be destroyed here explicitly.
    if (mIndicatorView) mIndicatorView->Destroyed();
}

MoldView::InputCallback::PosAndSnap MoldView::InputCallback::GetPosAndPositionSnap(Float3 position,
                                                                                   EPlaceMode placeMode) const {
    auto owner = mOwner.Get();
    // Without a view or a bound Mold the answer is the same zero cell that an unknown mode gives.
    if (!owner || !owner->Data()) return {};
    switch (placeMode) {
        case EPlaceMode::None:
        case EPlaceMode::Tile: {
            Int2 pos = owner->Local2TilePos(position);
            // Going to a whole cell and back to local space is what snaps the point: all points
            // nearest to one cell yield the same position.
            return {pos, owner->TilePos2Local(Float2(pos))};
        }
        case EPlaceMode::Gap: {
            Int2 pos = owner->Local2GapPos(position);
            return {pos, owner->GapPos2Local(Float2(pos))};
        }
    }
    return {};
}

void MoldView::InputCallback::ShowIndicator(Float3 positionSnap) {
    // Replaces the current highlight without giving it back. OnMove calls Disappear first, and
    // OnPress relies on MoldInput reporting a release between two presses.
    mIndicatorView = mIndicatorViewPool->Get();
    mIndicatorView->Appear(positionSnap);
}

void MoldView::InputCallback::OnPress(Float3 position) {
    auto owner = mOwner.Get();
    if (!owner) return;
    auto tools = Require(owner->toolsView, "toolsView");
    // OnMove and OnRelease reuse these two values, so choosing another tool in mid-stroke takes
    // effect at the next press.
    mToolType = tools->ToolType();
    mPlaceMode = tools->PlaceMode();
    auto [pos, positionSnap] = GetPosAndPositionSnap(position, mPlaceMode);
    Log::N(fmt::format("OnPress position:{0} mToolType:{1} mPlaceMode:{2} pos:{3} positionSnap:{4}",
                       fmt::streamed(position), Models::ToString(mToolType), Models::ToString(mPlaceMode), pos,
                       fmt::streamed(positionSnap)));
    ShowIndicator(positionSnap);
    owner->TogglePlacement(mToolType, pos, true);
}

void MoldView::InputCallback::OnMove(Float3 position) {
    auto owner = mOwner.Get();
    if (!owner) return;
    auto [pos, positionSnap] = GetPosAndPositionSnap(position, mPlaceMode);
    // There is no highlight if this callback never saw the press, for instance when the pointer
    // went down before the board had finished loading. Such a stroke paints nothing.
    if (!mIndicatorView) return;
    // The highlight's own position serves as the record of the last cell. Without this check,
    // every small movement inside a cell would run the handler again and take another highlight
    // from the pool.
    if (positionSnap == mIndicatorView->gameObject().localPosition) return;
    mIndicatorView->Disappear();
    ShowIndicator(positionSnap);
    owner->TogglePlacement(mToolType, pos, true);
}

void MoldView::InputCallback::OnRelease(Float3 position) {
    auto owner = mOwner.Get();
    if (!owner) return;
    Int2 pos = GetPosAndPositionSnap(position, mPlaceMode).pos;
    if (!mIndicatorView) return;
    mIndicatorView->Disappear();
    // Dropping the reference marks the stroke as over, so a later move is ignored until the next
    // press. The highlight finds its own way back to the pool after its delay.
    mIndicatorView.reset();
    // The false tells the handler that the stroke ends at this cell.
    owner->TogglePlacement(mToolType, pos, false);
}

void MoldView::SizeHandlesCallback::OnBeginDrag(Int2, Float3 position) { mBeginDragPosition = position; }

// A drag in progress changes nothing on the board; the Mold is resized once, in OnEndDrag.
void MoldView::SizeHandlesCallback::OnDrag(Int2 direction, Float3 position) {
    Log::N(fmt::format("direction:{0} position:{1}", direction, fmt::streamed(position)));
}

// Components run left, bottom, right, top, and an outward drag gives a positive margin: the left
// handle moved by -2.4 gives dx = -2 and a margin of 2. Rounding happens before the sign is
// flipped, so exact halves differ by side: 1.5 cells outward gives 2 on the right but 1 on the
// left.
Vector4Int MoldView::SizeHandlesCallback::Margins(Int2 direction, Float3 offset) {
    int dx = RoundHalfUp(offset.x);
    int dy = RoundHalfUp(offset.y);
    if (direction == Int2{-1, 0}) return {-dx, 0, 0, 0};
    if (direction == Int2{1, 0}) return {0, 0, dx, 0};
    if (direction == Int2{0, -1}) return {0, -dy, 0, 0};
    if (direction == Int2{0, 1}) return {0, 0, 0, dy};
    return {0, 0, 0, 0};
}

void MoldView::SizeHandlesCallback::OnEndDrag(Int2 direction, Float3 position) {
    // Subtracting the begin point makes the result independent of where on the handle the drag was
    // started.
    Float3 offset = position - mBeginDragPosition;
    Vector4Int rect = Margins(direction, offset);
    Log::N(fmt::format("offset:{0} rect:{1}", fmt::streamed(offset), rect.ToString()));
    auto owner = mOwner.Get();
    // Resize is called even when the margins round to zero, as after a drag of 0.4 cells. The view
    // is not refitted here; that follows from the Mold's OnResize.
    if (owner && owner->Data()) owner->Data()->Resize(rect);
}

}  // namespace Scenes::Workshops::Components
