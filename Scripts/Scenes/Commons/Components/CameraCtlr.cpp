/*
 * Computes the orthographic size that shows the stored board plus its margin and tweens the camera
 * to it. AdapterWare fits on request, while Update starts a refit when the ratio drifts, with a
 * flag holding back a second automatic one.
 */
#include "Scripts/Scenes/Commons/Components/CameraCtlr.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Screen.h"
#include "Platform/Tweens/Shortcuts.h"

namespace Scenes::Commons::Components {

namespace {

float ScreenRatio() { return float(Platform::Screen::width()) / float(Platform::Screen::height()); }

}  // namespace

Platform::Task<void> CameraCtlr::AdapterWare(Int2 wareSize) {
    mWareSize = wareSize;
    co_await AdapterScreen();
}

Platform::Task<void> CameraCtlr::AdapterScreen() {
    Float2 target{std::max(defaultSize.x, float(mWareSize.x + 2) + 0.12f),
                  std::max(defaultSize.y, float(mWareSize.y + 2) + 0.12f)};
    float aspect = target.x / target.y;
    float screen = ScreenRatio();
    // The size is half the visible height. A 3 by 3 board with a zero defaultSize needs 5.12 by
    // 5.12: screen ratio 2 gives 2.56, while at 0.5 the width decides and gives 5.12.
    float size = screen >= aspect ? 0.5f * target.y : 0.5f * target.y * aspect / screen;
    auto fitted = camera.Get();
    if (!fitted) throw Platform::MissingReferenceError("CameraCtlr has no camera.");
    auto tween = Platform::TweenOrthographicSize(*fitted, size, duration);
    co_await tween;
}

// A refit that fails still clears the flag, so a later change of the ratio refits again.
Platform::Task<void> CameraCtlr::RefitForScreen() {
    mIsAdaptingScreen = true;
    try {
        co_await AdapterScreen();
    } catch (...) {
        mIsAdaptingScreen = false;
        throw;
    }
    mIsAdaptingScreen = false;
}

void CameraCtlr::Start() { mScreenRatio = ScreenRatio(); }

void CameraCtlr::Update() {
    float ratio = ScreenRatio();
    if (mIsAdaptingScreen || std::abs(mScreenRatio - ratio) <= Tolerance) return;
    Platform::Forget(RefitForScreen());
    // Stored without waiting for the refit, so a ratio that changes meanwhile still differs once
    // the flag clears.
    mScreenRatio = ratio;
}

}  // namespace Scenes::Commons::Components
