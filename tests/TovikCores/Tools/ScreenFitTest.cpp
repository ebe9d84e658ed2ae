/*
 * Checks that the camera and the canvas scaler are adjusted to the shape of the screen. Each test
 * sets a screen size on the backend, runs a frame and reads the value that the fitting component
 * wrote to the camera or scaler linked to it.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "TovikCores/Tools/SizePerfectCamera.h"
#include "TovikCores/Tools/SizePerfectCanvas.h"
#include "tests/Support/EngineFixture.h"

using namespace Platform;
using TovikCores::Tools::SizePerfectCamera;
using TovikCores::Tools::SizePerfectCanvas;

namespace {
using ScreenFit = TestSupport::EngineFixture;
}

TEST_F(ScreenFit, CameraShowsTheDesignRegionInEveryShape) {
    struct Case {
        Int2 screen;
        float size;
    };
    // The orthographic size is half the visible height, and the region is 3.6 by 6.4, turned on
    // its side for landscape. At 1080x2400 a width of 3.6 needs a height of 3.6 * 2400 / 1080 = 8,
    // so the size is 4. At 1920x1080 the height is 3.6, so the size is 1.8.
    const Case cases[] = {
        {{1080, 1920}, 3.2f},  // exactly the region's shape
        {{1080, 2400}, 4.0f},  // narrower: the width is 3.6
        {{1920, 1080}, 1.8f},  // landscape of the rotated shape
        {{2400, 1080}, 1.8f},  // wider: the height is 3.6
        {{1000, 1000}, 3.2f},  // square: the height is 6.4
    };
    auto go = GameObject::Create("camera");
    auto camera = go->AddComponent<Render::Camera>();
    auto fit = go->AddComponent<SizePerfectCamera>();
    fit->camera = camera;
    for (const auto& c : cases) {
        backend.SetScreenSize(c.screen);
        Frames();
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-5) << c.screen;
    }
}

TEST_F(ScreenFit, CameraIsLeftAloneWhileTheScreenKeepsItsSize) {
    auto go = GameObject::Create("camera");
    auto camera = go->AddComponent<Render::Camera>();
    auto fit = go->AddComponent<SizePerfectCamera>();
    fit->camera = camera;
    Frames();
    EXPECT_EQ(fit->screenSize, (Int2{1080, 1920}));
    // No screen shape above leads to 9, so the value survives only if the fit is not computed
    // again.
    camera->orthographicSize = 9;
    Frames();
    EXPECT_EQ(camera->orthographicSize, 9);
}

TEST_F(ScreenFit, CanvasMatchesWidthOrHeight) {
    auto go = GameObject::Create("canvas");
    auto scaler = go->AddComponent<Ui::CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    backend.SetScreenSize({1080, 2400});
    Frames();
    auto fit = go->AddComponent<SizePerfectCanvas>();
    fit->canvasScaler = scaler;
    // The scaler was linked after the component was added, so switching it off and on gives it a
    // report with the link in place. 1080/2400 is 0.45, below the reference 0.5625, so width is
    // matched; 1440/1920 is 0.75, so height is.
    fit->SetEnabled(false);
    fit->SetEnabled(true);  // enabling reports the rectangle
    EXPECT_EQ(scaler->matchWidthOrHeight, 0);
    backend.SetScreenSize({1440, 1920});
    Frames();
    EXPECT_EQ(scaler->matchWidthOrHeight, 1);
    backend.SetScreenSize({540, 960});
    Frames();
    EXPECT_EQ(scaler->matchWidthOrHeight, 1) << "exactly the reference shape matches height";
}
