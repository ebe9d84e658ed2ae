/*
 * Checks that sounds played back to back are both heard and that one audio manager survives
 * repeated loads of its scene. The fixture registers a small scene whose builder makes a manager
 * with its source and notes it, so a test can compare what was built with what is still alive.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Files/AssetFolder.h"
#include "Scripts/Audios/AudioManager.h"
#include "tests/Support/EngineFixture.h"

namespace {

using namespace Platform;
using Audios::AudioManager;

class AudioManagerTest : public TestSupport::EngineFixture {
protected:
    AudioManagerTest() {
        SceneManager::Register("Sound", [this] {
            auto object = GameObject::Create("AudioManager");
            auto manager = object->AddComponent<AudioManager>();
            manager->playableAs = object->AddComponent<Audio::AudioSource>();
            made.push_back(manager);
        });
    }
    // Weak pointers, so that this list does not itself keep a discarded manager alive.
    std::vector<std::weak_ptr<AudioManager>> made;
};

TEST_F(AudioManagerTest, TwoPlaysInOneFrameBothSound) {
    StartScene("Sound");
    auto slide = Audio::AudioClip::Load(Files::AssetPath("Sounds/Slide.wav"));
    auto tear = Audio::AudioClip::Load(Files::AssetPath("Sounds/Tear.wav"));
    AudioManager::Instance()->PlayOnce(slide);
    AudioManager::Instance()->PlayOnce(tear);
    // No frame runs between the two calls, so the second must not replace the first.
    ASSERT_EQ(backend.sounds.plays.size(), 2u);
    EXPECT_EQ(backend.sounds.plays[0].clip, "Slide");
    EXPECT_EQ(backend.sounds.plays[1].clip, "Tear");
}

TEST_F(AudioManagerTest, LoadingItsSceneAgainKeepsTheFirstPlayer) {
    StartScene("Sound");
    auto first = AudioManager::Instance();
    ASSERT_NE(first, nullptr);
    StartScene("Sound");
    StartScene("Sound");
    Frames(1);
    EXPECT_EQ(AudioManager::Instance(), first);
    // Three entries show that the builder ran on each load, so the count of one below means the
    // later two managers are gone.
    ASSERT_EQ(made.size(), 3u);
    int alive = 0;
    for (const auto& manager : made) alive += IsAlive(manager.lock());
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(first->gameObject().persistent());
}

}  // namespace
