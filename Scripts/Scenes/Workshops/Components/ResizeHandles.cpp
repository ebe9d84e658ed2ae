/*
 * Keeps four handles placed around the bound Mold and turns their separate drags into one stream
 * of drags with a direction. Start gives each live handle a HandleCallback that finds this owner
 * again through a handle and adds its fixed direction. An accepted begin records the direction and
 * the callback together, and later moves and the end are checked against both. Layout runs once on
 * load and again from the observer, which is held from LoadData to UnloadData.
 */
#include "Scripts/Scenes/Workshops/Components/ResizeHandles.h"

#include "Platform/Engine/GameObject.h"

namespace Scenes::Workshops::Components {

namespace {
constexpr Int2 Up{0, 1};
constexpr Int2 Down{0, -1};
constexpr Int2 Left{-1, 0};
constexpr Int2 Right{1, 0};
}  // namespace

void ResizeHandles::HandleCallback::OnBeginDrag(Float3 position) {
    if (auto owner = mOwner.Get()) owner->BeginDrag(mDirection, position);
}

void ResizeHandles::HandleCallback::OnDrag(Float3 position) {
    if (auto owner = mOwner.Get()) owner->Drag(mDirection, position);
}

void ResizeHandles::HandleCallback::OnEndDrag(Float3 position) {
    if (auto owner = mOwner.Get()) owner->EndDrag(mDirection, position);
}

ResizeHandles::MoldObserver::MoldObserver(ResizeHandles& owner, const std::shared_ptr<Models::IMold>& mold)
    : mOwner(&owner), mRegistration(Cores::Observers::Registration::Add<Models::MoldUpdater>(mold, this)) {}

void ResizeHandles::MoldObserver::OnResize(Int2 start, Int2 end, Cores::Models::Vector4Int) {
    mOwner->Layout(start, end);
}

void ResizeHandles::Start() {
    Platform::Handle<ResizeHandles> self(std::static_pointer_cast<ResizeHandles>(shared_from_this()));
    for (Int2 direction : {Up, Down, Left, Right}) {
        if (auto handle = HandleOf(direction).Get()) handle->callback = std::make_shared<HandleCallback>(self, direction);
    }
}

Platform::Task<void> ResizeHandles::LoadData(std::shared_ptr<Models::IMold> data) {
    co_await DataView::LoadData(data);
    mMoldObserver = std::make_unique<MoldObserver>(*this, data);
    Layout(data->Size(), data->Size());
}

Platform::Task<void> ResizeHandles::UnloadData() {
    mMoldObserver.reset();
    co_await DataView::UnloadData();
}

void ResizeHandles::Layout(Int2, Int2) {
    // With no Mold bound there is no size to go by, so the handles stay where they are.
    if (!Data()) return;
    Int2 size = Data()->Size();
    // A 4 by 3 Mold gives 2.5 and 2: the right handle sits at x 2.5, half a cell past the side at
    // 2. The conversion comes before the division, since 5 / 2 in integers would lose the half.
    float halfWidth = float(size.x + 1) / 2;
    float halfHeight = float(size.y + 1) / 2;
    auto place = [](const Platform::Handle<ResizeHandle>& handle, Float3 at) {
        if (auto live = handle.Get()) live->gameObject().localPosition = at;
    };
    place(upHandle, {0, halfHeight, 0});
    place(downHandle, {0, -halfHeight, 0});
    place(leftHandle, {-halfWidth, 0, 0});
    place(rightHandle, {halfWidth, 0, 0});
}

Platform::Handle<ResizeHandle> ResizeHandles::HandleOf(Int2 direction) const {
    if (direction == Up) return upHandle;
    if (direction == Down) return downHandle;
    if (direction == Left) return leftHandle;
    return rightHandle;
}

void ResizeHandles::BeginDrag(Int2 direction, Float3 position) {
    // Another handle's drag is still in progress: this one is ignored to its end.
    if (mDragDirection && *mDragDirection != direction) {
        // The handle itself is asked because a drag broken off by focus loss sends no end and
        // leaves mDragDirection set. Trusting the field alone would let that stale direction block
        // the other handles.
        auto other = HandleOf(*mDragDirection).Get();
        if (other && other->IsDragging()) return;
    }
    // Cleared before the callback check, so a drag begun without a callback leaves no older
    // direction for its moves to match.
    mDragDirection.reset();
    auto call = callback;
    if (!call) return;
    mDragDirection = direction;
    mDragCallback = call;
    call->OnBeginDrag(direction, position);
}

std::shared_ptr<ResizeHandles::ICallback> ResizeHandles::DragCallback(Int2 direction) const {
    if (mDragDirection != direction) return nullptr;
    auto call = mDragCallback.lock();
    // A callback set after the begin differs from the recorded one, so it gets none of that drag.
    return call && call == callback ? call : nullptr;
}

void ResizeHandles::Drag(Int2 direction, Float3 position) {
    if (auto call = DragCallback(direction)) call->OnDrag(direction, position);
}

void ResizeHandles::EndDrag(Int2 direction, Float3 position) {
    // Looked up first, because DragCallback needs the direction that the next line clears. An
    // ignored handle's end does not match and leaves the current drag alone.
    auto call = DragCallback(direction);
    if (mDragDirection == direction) mDragDirection.reset();
    if (call) call->OnEndDrag(direction, position);
}

}  // namespace Scenes::Workshops::Components
