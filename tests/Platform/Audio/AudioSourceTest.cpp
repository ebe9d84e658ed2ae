/*
 * Plays clips through an AudioSource and reads back what reached the fixture's backend, with clip,
 * volume and frame.
 */
#include <gtest/gtest.h>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Files/AssetFolder.h"
#include "tests/Support/EngineFixture.h"

namespace {

using namespace Platform;

using AudioSourceTest = TestSupport::EngineFixture;

TEST_F(AudioSourceTest, OneShotsInOneFrameAllPlay) {
    auto source = GameObject::Create("Audio")->AddComponent<Audio::AudioSource>();
    source->volume = 0.5f;
    auto slide = Audio::AudioClip::Load(Files::AssetPath("Sounds/Slide.wav"));
    auto paired = Audio::AudioClip::Load(Files::AssetPath("Sounds/Paired.wav"));
    Frames(1);
    source->PlayOneShot(slide);
    source->PlayOneShot(paired, 0.5f);
    source->PlayOneShot(nullptr);
    source->SetEnabled(false);
    source->PlayOneShot(slide);
    // Of the four calls two arrive: the null clip and the call on the disabled source add nothing.
    ASSERT_EQ(backend.sounds.plays.size(), 2u);
    EXPECT_EQ(backend.sounds.plays[0].clip, "Slide");
    EXPECT_EQ(backend.sounds.plays[1].clip, "Paired");
    // The volume of the source times that of the call: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(backend.sounds.plays[1].volume, 0.25f);
    EXPECT_EQ(backend.sounds.plays[0].frame, backend.sounds.plays[1].frame);
}

}  // namespace
