#pragma once
// The game scene's keys and pointer: direction keys and pointer drags become swipes in four
// directions, repeated while the direction is held (timed on the physics clock); undo, redo,
// reset and return are passed on. Everything goes to the callback, and nowhere while it is none.

#include <memory>
#include <optional>

#include "Platform/Base/Math.h"
#include "Platform/Input/InputAction.h"
#include "Scripts/Scenes/Commons/CommonInput.h"

namespace Scenes::Games::Components {

class GameInput : public Commons::CommonInput {
public:
    class ICallback : public Commons::CommonInput::ICallback {
    public:
        virtual void Swipe(Int2 direction) = 0;
        virtual void Undo() = 0;
        virtual void Redo() = 0;
        virtual void Reset() = 0;
    };

    // Set in the scene data: seconds from a new swipe to its first repeat, and between repeats.
    float repeatDelay = 0.25f;
    float repeatInterval = 0.2f;
    // Set by the controller while it has the input connected.
    std::shared_ptr<ICallback> callback;

    // Right, left, up or down when that component of v passes 0.71 (x first), else (0, 0).
    static Int2 GetDirection(Float2 v);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void OnReturn(const Platform::Input::CallbackContext& context);
    void OnSwipe(const Platform::Input::CallbackContext& context);
    void OnUndo(const Platform::Input::CallbackContext& context);
    void OnRedo(const Platform::Input::CallbackContext& context);
    void OnReset(const Platform::Input::CallbackContext& context);
    void OnTap(const Platform::Input::CallbackContext& context);
    void OnPosition(const Platform::Input::CallbackContext& context);
    // The press starts at the pointer's current position.
    void TakeFlingStart();
    // A new swipe (not a repeat): held from now on.
    void NewSwipe(Int2 direction);

    std::optional<InputActions::CommonActions> mCommonActions;
    std::optional<InputActions::GameActions> mGameActions;
    Int2 mDirection{0, 0};
    float mLastSwipeTime = 0;
    bool mIsFlinging = false;
    Float2 mStartMousePosition;
    Float2 mFlingStartPoint;
    Float2 mFlingingPoint;
    bool mHasSwiped = false;
};

}  // namespace Scenes::Games::Components
