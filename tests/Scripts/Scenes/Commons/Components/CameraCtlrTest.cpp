/*
 * Checks the orthographic size that the controller gives its camera, both on request through
 * AdapterWare and by itself when the screen ratio changes. The fixture puts camera and controller
 * on one object and runs a frame before the test body, so the controller has started. The tests
 * then change the screen or the board, run frames for the animation and compare the size reached.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Render/Camera.h"
#include "Scripts/Scenes/Commons/Components/CameraCtlr.h"
#include "tests/Support/EngineFixture.h"
#include "tests/Support/LogCapture.h"

namespace {

using namespace Platform;
using Scenes::Commons::Components::CameraCtlr;

class CameraCtlrTest : public TestSupport::EngineFixture {
protected:
    CameraCtlrTest() {
        backend.SetScreenSize({1080, 1920});
        auto object = GameObject::Create("Camera");
        camera = object->AddComponent<Render::Camera>();
        ctlr = object->AddComponent<CameraCtlr>();
        ctlr->camera = camera;
        Frames(1);  // Start
    }

    float Fit(Int2 board) {
        auto task = ctlr->AdapterWare(board);
        EXPECT_TRUE(FramesUntil([&] { return task.IsCompleted(); }, 100));
        return camera->orthographicSize;
    }

    std::shared_ptr<Render::Camera> camera;
    std::shared_ptr<CameraCtlr> ctlr;
};

struct FitCase {
    Int2 screen;
    Float2 defaultSize;
    Int2 board;
    float size;
};

// The expected size adds 2.12 to both board sides and takes the larger of half the height and half
// the width divided by the screen ratio. For (5, 5) in portrait that is 7.12 * 0.5 / 0.5625 =
// 6.329; in landscape the height decides, giving 3.56. A default size is a lower bound: (3, 3)
// needs 4.551, so half of 16 wins.
TEST_F(CameraCtlrTest, FitsTheBoardWithItsMargin) {
    for (const FitCase& c : {FitCase{{1080, 1920}, {0, 0}, {5, 5}, 7.12f * 0.5f / 0.5625f},
                             FitCase{{1920, 1080}, {0, 0}, {5, 5}, 3.56f},
                             FitCase{{1080, 1920}, {9, 16}, {3, 3}, 8.0f},
                             FitCase{{1080, 1920}, {0, 0}, {8, 3}, 0.5f * 5.12f * (10.12f / 5.12f) / 0.5625f}}) {
        backend.SetScreenSize(c.screen);
        ctlr->defaultSize = c.defaultSize;
        Frames(1);
        EXPECT_NEAR(Fit(c.board), c.size, 1e-3f) << c.board << " on " << c.screen;
    }
}

TEST_F(CameraCtlrTest, TheAnimationTakesItsDuration) {
    auto task = ctlr->AdapterWare({5, 5});
    Frames(8);  // 0.16 s of 0.33
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_GT(camera->orthographicSize, 5.0f);
    Frames(10);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_NEAR(camera->orthographicSize, 6.329f, 1e-3f);
}

TEST_F(CameraCtlrTest, RefitsWhenTheRatioChangesBeyondTolerance) {
    float ratio = 1080.0f / 1920.0f;
    // The width rounds to 1081, which moves the ratio by about 0.0005, too little to start a
    // refit.
    backend.SetScreenSize({int(std::lround(1920 * (ratio + 0.0005f))), 1920});
    Frames(30);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);  // untouched
    backend.SetScreenSize({1920, 1080});
    Frames(30);
    EXPECT_NEAR(camera->orthographicSize, 2.56f, 1e-3f);  // the first board size, (3, 3)
}

TEST_F(CameraCtlrTest, AFailedRefitDoesNotStopLaterOnes) {
    // Without a camera the refit throws, which must end up in the log and not stop the watch on
    // the ratio.
    ctlr->camera = nullptr;
    {
        TestSupport::LogCapture log;
        backend.SetScreenSize({1920, 1080});
        Frames(2);
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_EQ(log.Lines()[0].type, LogType::Exception);
    }
    ctlr->camera = camera;
    backend.SetScreenSize({1080, 1920});
    Frames(30);
    EXPECT_NEAR(camera->orthographicSize, 4.551f, 1e-3f);
}

}  // namespace
