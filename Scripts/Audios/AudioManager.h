#pragma once
// The game's one sound player, kept across scene loads and reached through Instance; a second
// one removes its own object when it is created.

#include <memory>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace Audios {

class AudioManager : public Platform::Component {
public:
    // The sound player, or none before one has been created.
    static std::shared_ptr<AudioManager> Instance() { return sInstance.Get(); }

    Platform::Handle<Platform::Audio::AudioSource> playableAs;

    // Plays the clip once, mixed over what is still playing.
    void PlayOnce(const std::shared_ptr<Platform::Audio::AudioClip>& clip);

protected:
    void Awake() override;

private:
    static Platform::Handle<AudioManager> sInstance;
};

}  // namespace Audios
