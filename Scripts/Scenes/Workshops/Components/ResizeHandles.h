#pragma once
// The four resize handles around the editor's board: laid out half a cell beyond the middle of
// each side of the bound Mold, again after each resize, and passing their drags on with the
// handle's direction while a callback is set.
//
// One drag at a time: while one handle's drag is in progress, the others' drags are ignored.
// A drag's moves and end reach only the callback that heard its begin, so a drag that began
// before the callback was set or replaced (a reload of the board) resizes nothing.

#include <memory>
#include <optional>

#include "Cores/Observers/Registration.h"
#include "Platform/Engine/Object.h"
#include "Scripts/Scenes/Commons/Components/DataView.h"
#include "Scripts/Scenes/Workshops/Components/ResizeHandle.h"
#include "Scripts/Scenes/Workshops/Models/IMold.h"

namespace Scenes::Workshops::Components {

class ResizeHandles : public Commons::Components::DataView<Models::IMold> {
public:
    class ICallback {
    public:
        virtual ~ICallback() = default;
        virtual void OnBeginDrag(Int2 direction, Float3 position) = 0;
        virtual void OnDrag(Int2 direction, Float3 position) = 0;
        virtual void OnEndDrag(Int2 direction, Float3 position) = 0;
    };

    // Passes one handle's drag to the owner with the handle's direction.
    class HandleCallback : public ResizeHandle::ICallback {
    public:
        HandleCallback(Platform::Handle<ResizeHandles> owner, Int2 direction)
            : mOwner(std::move(owner)), mDirection(direction) {}
        void OnBeginDrag(Float3 position) override;
        void OnDrag(Float3 position) override;
        void OnEndDrag(Float3 position) override;

    private:
        Platform::Handle<ResizeHandles> mOwner;
        Int2 mDirection;
    };

    class MoldObserver : public Cores::Observers::IObserver<Models::MoldUpdater>, public Models::MoldUpdater {
    public:
        MoldObserver(ResizeHandles& owner, const std::shared_ptr<Models::IMold>& mold);
        Models::MoldUpdater* Updater() override { return this; }
        void OnResize(Int2 start, Int2 end, Cores::Models::Vector4Int rect) override;

    private:
        ResizeHandles* mOwner;  // the owner holds this observer
        Cores::Observers::Registration mRegistration;
    };

    // Set in the scene data: under the board view, unit scale, no rotation.
    Platform::Handle<ResizeHandle> upHandle;
    Platform::Handle<ResizeHandle> downHandle;
    Platform::Handle<ResizeHandle> leftHandle;
    Platform::Handle<ResizeHandle> rightHandle;
    // Set by the board view while it is loaded, else none.
    std::shared_ptr<ICallback> callback;

    Platform::Task<void> LoadData(std::shared_ptr<Models::IMold> data) override;
    Platform::Task<void> UnloadData() override;

    // Puts each handle half a cell beyond the middle of its side of the bound Mold; the
    // arguments are not used.
    void Layout(Int2 start, Int2 end);

protected:
    void Start() override;

private:
    void BeginDrag(Int2 direction, Float3 position);
    void Drag(Int2 direction, Float3 position);
    void EndDrag(Int2 direction, Float3 position);
    // The callback, when it heard the begin of the direction's drag in progress.
    std::shared_ptr<ICallback> DragCallback(Int2 direction) const;
    Platform::Handle<ResizeHandle> HandleOf(Int2 direction) const;

    std::unique_ptr<MoldObserver> mMoldObserver;
    std::optional<Int2> mDragDirection;      // the handle whose drag began last
    std::weak_ptr<ICallback> mDragCallback;  // the callback that heard that begin
};

}  // namespace Scenes::Workshops::Components
