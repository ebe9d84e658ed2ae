/*
 * Turns the pointer and key actions into callback calls. Swipes come from two sources, the swipe
 * action and a drag that starts with a tap; both go through GetDirection and NewSwipe and share
 * mDirection, the direction now held. FixedUpdate repeats that direction until a release from
 * either source sets it back to (0, 0). Undo, redo, reset and return are passed straight on and
 * never repeat. Awake must run before the rest, because it fills mGameActions, which the drag code
 * reads.
 */
#include "Scripts/Scenes/Games/Components/GameInput.h"

#include <cmath>
#include <sstream>
#include <string>

#include "Platform/Base/Debug.h"
#include "Platform/Engine/Time.h"
#include "Platform/Render/Camera.h"
#include "Scripts/Tools/InputActionEx.h"
#include "TovikCores/Tools/Log.h"

namespace Scenes::Games::Components {

using Platform::Input::CallbackContext;
using Platform::Input::InputActionPhase;
using TovikCores::Tools::Log;

namespace {

constexpr float Threshold = 0.71f;

// The engine's text form of a 2D vector.
std::string VectorText(Float2 v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// An action that is disabled while held counts as released too, so a direction cannot go on
// repeating after its action is switched off.
bool Released(const CallbackContext& context) {
    return context.canceled() || context.phase() == InputActionPhase::Disabled;
}

// The main camera's world point of a screen position; the position itself without a camera.
Float2 WorldPoint(Float2 screen) {
    auto* camera = Platform::Render::Camera::main();
    return camera ? camera->ScreenToWorldPoint({screen, 0}).xy() : screen;
}

}  // namespace

// For a vector of length 1 at most one component can pass, since 0.71 is just above the square
// root of one half: (0.6, 0.8) gives up, and an exact diagonal gives (0, 0). A longer vector such
// as (1, 1) passes on both axes, and the x test decides: right.
Int2 GameInput::GetDirection(Float2 v) {
    if (v.x > Threshold) return {1, 0};
    if (v.x < -Threshold) return {-1, 0};
    if (v.y > Threshold) return {0, 1};
    if (v.y < -Threshold) return {0, -1};
    return {0, 0};
}

void GameInput::Awake() {
    CommonInput::Awake();
    mCommonActions.emplace(inputActions->Common());
    mGameActions.emplace(inputActions->Game());
    // The actions belong to this component's wrapper, so they never call a handler after it is gone.
    Tools::InputActionEx::AddObserver(mCommonActions->Return(), [this](const CallbackContext& c) { OnReturn(c); });
    Tools::InputActionEx::AddObserver(mGameActions->Swipe(), [this](const CallbackContext& c) { OnSwipe(c); });
    Tools::InputActionEx::AddObserver(mGameActions->Undo(), [this](const CallbackContext& c) { OnUndo(c); });
    Tools::InputActionEx::AddObserver(mGameActions->Redo(), [this](const CallbackContext& c) { OnRedo(c); });
    Tools::InputActionEx::AddObserver(mGameActions->Reset(), [this](const CallbackContext& c) { OnReset(c); });
    Tools::InputActionEx::AddObserver(mGameActions->Tap(), [this](const CallbackContext& c) { OnTap(c); });
    Tools::InputActionEx::AddObserver(mGameActions->Position(), [this](const CallbackContext& c) { OnPosition(c); });
}

void GameInput::OnReturn(const CallbackContext& context) {
    if (!context.performed()) return;
    Log::N("Return");
    if (callback) callback->Return();
}

// Only the started phase reads a value; a performed phase changes nothing.
void GameInput::OnSwipe(const CallbackContext& context) {
    if (context.started()) {
        Platform::Debug::Log("Swipe ctx.value:" + VectorText(context.ReadValue()));
        Int2 direction = GetDirection(context.ReadValue());
        if (direction == Int2{0, 0}) mDirection = {0, 0};
        else NewSwipe(direction);
    } else if (Released(context)) {
        mDirection = {0, 0};
    }
}

void GameInput::OnUndo(const CallbackContext& context) {
    if (context.performed() && callback) callback->Undo();
}

void GameInput::OnRedo(const CallbackContext& context) {
    if (context.performed() && callback) callback->Redo();
}

void GameInput::OnReset(const CallbackContext& context) {
    if (context.performed() && callback) callback->Reset();
}

// mHasSwiped is cleared on release and not at the start, so one press yields at most one new swipe
// by dragging.
void GameInput::OnTap(const CallbackContext& context) {
    if (context.started()) {
        mIsFlinging = true;
        TakeFlingStart();
        Log::N("Tap started mStartMousePosition:" + VectorText(mStartMousePosition));
    } else if (Released(context)) {
        mIsFlinging = false;
        mHasSwiped = false;
        mDirection = {0, 0};
        Log::N("Tap canceled mStartMousePosition:" + VectorText(mStartMousePosition));
    }
}

void GameInput::OnPosition(const CallbackContext& context) {
    if (!mIsFlinging) return;
    // A start at the screen's origin counts as not yet known: the current position becomes the
    // start, and the drag is measured from the next event on.
    if (mStartMousePosition.SqrMagnitude() < 1e-10f) {
        TakeFlingStart();
        return;
    }
    mFlingingPoint = WorldPoint(context.ReadValue());
    if (mHasSwiped) return;
    auto* camera = Platform::Render::Camera::main();
    if (!camera) return;
    // With an orthographic size of 5 the limit is 0.5, so the drag must be longer than about 0.71
    // world units.
    Float2 drag = mFlingingPoint - mFlingStartPoint;
    // the squared length against a tenth of the orthographic size (not of its square)
    if (drag.SqrMagnitude() <= camera->orthographicSize / 10) return;
    float length = std::sqrt(drag.SqrMagnitude());
    // Scaled to length 1 so that GetDirection judges the angle and not the distance: a drag of
    // (0.9, 0.3) becomes about (0.95, 0.32) and gives right.
    Float2 unit = length > 1e-5f ? drag / length : Float2{};
    Int2 direction = GetDirection(unit);
    if (direction == Int2{0, 0}) return;  // near a diagonal: the press may still swipe
    mHasSwiped = true;
    NewSwipe(direction);
}

void GameInput::TakeFlingStart() {
    mStartMousePosition = mGameActions->Position().ReadValue();
    mFlingStartPoint = WorldPoint(mStartMousePosition);
}

// Repeats do not come through here, so mLastSwipeTime stays at the first swipe and the repeat
// instants keep a fixed grid from it. Direction and time are kept even without a callback.
void GameInput::NewSwipe(Int2 direction) {
    mDirection = direction;
    mLastSwipeTime = Platform::Time::fixedTime();
    if (callback) callback->Swipe(direction);
}

void GameInput::FixedUpdate() {
    if (mDirection == Int2{0, 0}) return;
    float t = Platform::Time::fixedTime() - (mLastSwipeTime + repeatDelay);
    float dt = Platform::Time::fixedDeltaTime;
    // Needed before the remainder test: std::fmod of a negative number is negative or zero, which
    // is below dt and would fire during the delay.
    if (t + dt < 0) return;
    // single precision, truncated toward zero: the step whose end reaches a repeat instant fires
    if (std::fmod(t + dt, repeatInterval) < dt) {
        Log::N("Repeat swipe");
        if (callback) callback->Swipe(mDirection);
    }
}

}  // namespace Scenes::Games::Components
