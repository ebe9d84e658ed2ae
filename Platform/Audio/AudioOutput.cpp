/*
 * Holds the current output as a plain pointer without owning it, so it must be cleared or replaced
 * before that output dies.
 */
#include "Platform/Audio/AudioOutput.h"

#include "Platform/Engine/Time.h"

namespace Platform::Audio {

namespace {
AudioOutput* sCurrent = nullptr;
}

AudioOutput* AudioOutput::Current() { return sCurrent; }
void AudioOutput::SetCurrent(AudioOutput* output) { sCurrent = output; }

void AudioRecorder::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
    plays.push_back({clip ? clip->name() : std::string(), volume, Time::frameCount()});
}

}  // namespace Platform::Audio
