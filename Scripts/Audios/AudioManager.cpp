/*
 * Claims the shared instance in Awake and passes clips on to playableAs, which must be set before
 * PlayOnce.
 */
#include "Scripts/Audios/AudioManager.h"

#include "Platform/Engine/Singleton.h"

namespace Audios {

Platform::Handle<AudioManager> AudioManager::sInstance;

void AudioManager::Awake() { Platform::ClaimSingleton(sInstance, *this); }

void AudioManager::PlayOnce(const std::shared_ptr<Platform::Audio::AudioClip>& clip) {
    playableAs->PlayOneShot(clip);
}

}  // namespace Audios
