// Events pushed onto SDL's queue come back through the backend's translation as the input a
// person would give, at the screen pixel they were aimed at; the presented frame can be read.

#include "Platform/Backends/Sdl/SdlInject.h"

#include <gtest/gtest.h>

#include "Platform/Backends/Sdl/SdlBackend.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Input/InputDevices.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Screenshot.h"

namespace {

using namespace Platform;
using namespace Platform::Backends::Sdl;

// The backend member is built before the constructor body runs and destroyed after the destructor
// body, so it outlives the engine that runs on it.
class SdlInjectTest : public ::testing::Test {
protected:
    SdlInjectTest() { Engine::Start(backend); }
    ~SdlInjectTest() override { Engine::Shutdown(); }

    // Controls change only when Engine::Frame handles the queue, so each test pushes first, runs a
    // frame, then reads. A held key or button reads as {1, 0}.
    static Float2 Read(const char* control) { return Input::InputDevices::Main().Read(control); }

    SdlBackend backend{"Plibs"};
};

TEST_F(SdlInjectTest, KeysPointersAndTouchesArriveWhereTheyWereAimed) {
    ASSERT_TRUE(backend.ok());
    EXPECT_TRUE(PushKey("w", true));
    EXPECT_TRUE(PushKey("uparrow", true));
    EXPECT_FALSE(PushKey("no such key", true));
    // Aimed from the bottom left: in a window 960 pixels high, y = 800 goes into SDL's queue as
    // 160 from the top, and translation turns it back into 800.
    PushMouseMotion(backend.window(), {120, 800});
    Engine::Frame();
    EXPECT_EQ(Read("<keyboard>/w"), (Float2{1, 0}));
    EXPECT_EQ(Read("<keyboard>/uparrow"), (Float2{1, 0}));
    EXPECT_EQ(Read("<mouse>/position"), (Float2{120, 800}));

    PushKey("w", false);
    // No motion is pushed first: the press itself carries the pointer to its new place.
    PushMouseButton(backend.window(), {300, 100}, true);
    Engine::Frame();
    EXPECT_EQ(Read("<keyboard>/w"), (Float2{}));
    EXPECT_EQ(Read("<mouse>/position"), (Float2{300, 100})) << "bottom-left origin both ways";
    EXPECT_EQ(Read("<mouse>/press"), (Float2{1, 0}));
    PushMouseButton(backend.window(), {300, 100}, false);
    Engine::Frame();
    EXPECT_EQ(Read("<mouse>/press"), (Float2{}));

    // Both events are handled in one frame, so the position read is the later one while the press
    // still holds.
    PushFinger(backend.window(), EFinger::Down, 4, {270, 480});
    PushFinger(backend.window(), EFinger::Motion, 4, {270, 600});
    Engine::Frame();
    EXPECT_EQ(Read("<touchscreen>/press"), (Float2{1, 0}));
    // Fingers travel as float fractions of the window, so the way back to pixels may be off by a
    // rounding error.
    EXPECT_NEAR(Read("<touchscreen>/position").x, 270, 0.5);
    EXPECT_NEAR(Read("<touchscreen>/position").y, 600, 0.5);
    PushFinger(backend.window(), EFinger::Up, 4, {270, 600});
    PushQuit();
    Engine::Frame();
    EXPECT_EQ(Read("<touchscreen>/press"), (Float2{}));
    EXPECT_TRUE(backend.quitRequested());
}

TEST_F(SdlInjectTest, ReadsThePresentedFrame) {
    ASSERT_TRUE(backend.ok());
    GameObject::Create("Camera")->AddComponent<Render::Camera>()->backgroundColor = {0, 1, 0, 1};
    Engine::Frame();
    auto shot = backend.window().ReadPixels();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), backend.ScreenSize().x);
    EXPECT_EQ(shot->height(), backend.ScreenSize().y);
    // The scene holds nothing but the camera, so any pixel, even one near a corner, shows its
    // background.
    SDL_Color pixel = Render::PixelAt(*shot, 10, 10);
    EXPECT_EQ(pixel.r, 0);
    EXPECT_EQ(pixel.g, 255);
    EXPECT_EQ(pixel.a, 255);
}

}  // namespace
