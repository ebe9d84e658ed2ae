#pragma once
// A sound source: PlayOneShot mixes a clip over whatever is playing, cutting nothing off.

#include <memory>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Engine/Component.h"

namespace Platform::Audio {

class AudioSource : public Component {
public:
    float volume = 1;

    // Nothing for a missing clip or a source that is not active and enabled.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
};

}  // namespace Platform::Audio
