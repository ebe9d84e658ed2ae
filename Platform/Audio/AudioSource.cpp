/*
 * Forwards a one-shot to the current output, multiplying the source's volume by the call's scale:
 * 0.5 and 0.5 give 0.25.
 */
#include "Platform/Audio/AudioSource.h"

#include "Platform/Audio/AudioOutput.h"

namespace Platform::Audio {

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    if (AudioOutput* output = AudioOutput::Current()) output->PlayOneShot(clip, volume * volumeScale);
}

}  // namespace Platform::Audio
