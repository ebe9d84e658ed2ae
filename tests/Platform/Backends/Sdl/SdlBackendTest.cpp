#include <gtest/gtest.h>

#include <SDL.h>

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

}  // namespace
