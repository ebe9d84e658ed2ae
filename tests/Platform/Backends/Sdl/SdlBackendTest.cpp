#include <gtest/gtest.h>

#include <SDL.h>

#include <tuple>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Backends/Sdl/SdlBackend.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/Files/AssetFolder.h"
#include "Platform/Files/DataFolder.h"
#include "Platform/Input/InputDevices.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Screenshot.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Text.h"

namespace {

using namespace Platform;

// Runs the real backend (offscreen video, dummy audio) for a few frames of a small scene.
TEST(SdlBackendTest, RunsAFewPacedFramesOfASmallScene) {
    Backends::Sdl::SdlBackend backend("Plibs");
    ASSERT_TRUE(backend.ok());
    Engine::Start(backend);
    Application::SetTargetFrameRate(120);
    GameObject::Create("Camera")->AddComponent<Render::Camera>();
    auto block = GameObject::Create("Block")->AddComponent<Render::SpriteRenderer>();
    block->sprite = Render::Sprite::Load(Files::AssetPath("Sprites/Grounds/Block.png"), 128);
    auto canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Ui::Canvas>();
    canvas->AddComponent<Ui::RectTransform>();
    auto label = GameObject::Create("Label", canvas.get());
    label->AddComponent<Ui::RectTransform>()->sizeDelta = {300, 60};
    label->AddComponent<Ui::Text>()->text = "Plibs";
    auto source = GameObject::Create("Audio")->AddComponent<Audio::AudioSource>();
    source->PlayOneShot(Audio::AudioClip::Load(Files::AssetPath("Sounds/Click.wav")));

    for (int i = 0; i < 5; ++i) Engine::Frame();
    EXPECT_EQ(Time::frameCount(), 5);
    EXPECT_GT(Time::time(), 4.0 / 120);  // paced, not free-running
    EXPECT_EQ(Screen::size(), backend.ScreenSize());
    EXPECT_EQ(backend.drawList().batches().size(), 2u);  // the block, then the label
    EXPECT_FALSE(backend.quitRequested());
    EXPECT_EQ(Files::DataFolder(), Backends::Sdl::UserDataFolder());

    // events pushed into SDL's queue reach the input devices; closing the window asks to quit
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_W;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&key);
    SDL_PushEvent(&quit);
    Engine::Frame();
    EXPECT_EQ(Input::InputDevices::Main().Read("<keyboard>/w"), (Float2{1, 0}));
    EXPECT_TRUE(backend.quitRequested());
    Engine::Shutdown();
}

// The colour the window shows at its centre, as a screenshot reads it.
std::tuple<int, int, int> Shown(const Backends::Sdl::SdlBackend& backend) {
    auto shot = backend.window().ReadPixels();
    if (!shot) return {-1, -1, -1};
    SDL_Color c = Render::PixelAt(*shot, shot->width() / 2, shot->height() / 2);
    return {c.r, c.g, c.b};
}

// A frame that would show what the window shows is neither drawn nor presented (the window keeps
// it, and a screenshot still reads it); any change, an exposure or a resize draws again.
TEST(SdlBackendTest, DrawsAFrameOnlyWhenItChangesOrTheWindowLostIt) {
    Backends::Sdl::SdlBackend backend("Plibs");
    ASSERT_TRUE(backend.ok());
    Engine::Start(backend);
    auto camera = GameObject::Create("Camera")->AddComponent<Render::Camera>();
    camera->backgroundColor = {0, 1, 0, 1};
    Engine::Frame();
    EXPECT_EQ(backend.framesDrawn(), 1);
    for (int i = 0; i < 3; ++i) Engine::Frame();
    EXPECT_EQ(Time::frameCount(), 4);
    EXPECT_EQ(backend.framesDrawn(), 1);
    EXPECT_EQ(Shown(backend), std::tuple(0, 255, 0));

    // paint the window behind the backend's back: an unchanged frame leaves it so
    SDL_Renderer* renderer = backend.window().renderer();
    SDL_SetRenderDrawColor(renderer, 255, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    Engine::Frame();
    EXPECT_EQ(Shown(backend), std::tuple(255, 0, 0));
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    Engine::Frame();
    EXPECT_EQ(backend.framesDrawn(), 2);
    EXPECT_EQ(Shown(backend), std::tuple(0, 255, 0));

    camera->backgroundColor = {0, 0, 1, 1};
    Engine::Frame();
    EXPECT_EQ(backend.framesDrawn(), 3);
    EXPECT_EQ(Shown(backend), std::tuple(0, 0, 255));

    SDL_SetWindowSize(backend.window().window(), 600, 900);
    Engine::Frame();
    EXPECT_EQ(backend.framesDrawn(), 4);
    EXPECT_EQ(Shown(backend), std::tuple(0, 0, 255));
    Engine::Frame();
    EXPECT_EQ(backend.framesDrawn(), 4);
    Engine::Shutdown();
}

}  // namespace
