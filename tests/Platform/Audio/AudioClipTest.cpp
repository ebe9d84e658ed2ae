/*
 * Loads real sound files and plays one through the SDL mixer. The clip test checks names, lengths
 * and refusals; the mixer test starts more sounds than there are channels.
 */
#include <gtest/gtest.h>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Backends/Sdl/SdlMixer.h"
#include "Platform/Files/AssetFolder.h"
#include "tests/Support/LogCapture.h"

namespace {

using Platform::Audio::AudioClip;

TEST(AudioClipTest, LoadsShippedSoundsAndRefusesOthers) {
    for (const char* name : {"Slide", "Paired", "Tear", "Click"}) {
        auto clip = AudioClip::Load(Platform::Files::AssetPath(std::string("Sounds/") + name + ".wav"));
        ASSERT_NE(clip, nullptr) << name;
        // The name is the file name without folder and extension.
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(clip->length(), 0.02f);
        EXPECT_LT(clip->length(), 0.6f);
    }
    TestSupport::LogCapture log;
    EXPECT_EQ(AudioClip::Load(Platform::Files::AssetPath("Sounds/None.wav")), nullptr);
    EXPECT_EQ(AudioClip::Load(Platform::Files::AssetPath("Sprites/Background.png")), nullptr);
    // One line for each refusal, the missing file and the image.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(SdlMixerTest, OneShotsNeverCutEachOtherOff) {
    Platform::Backends::Sdl::SdlMixer mixer;
    ASSERT_TRUE(mixer.open());
    auto clip = AudioClip::Load(Platform::Files::AssetPath("Sounds/Paired.wav"));
    int channels = mixer.channels();
    // Three more than the channels at the start, so the mixer has to add some for all to play at
    // once.
    for (int i = 0; i < channels + 3; ++i) mixer.PlayOneShot(clip, 1);
    EXPECT_GT(mixer.channels(), channels);
    EXPECT_EQ(mixer.playing(), channels + 3);
}

}  // namespace
