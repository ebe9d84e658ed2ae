#pragma once
// Where one-shot sounds go: the SDL mixer in the game, a recorder in headless runs.

#include <memory>
#include <string>
#include <vector>

#include "Platform/Audio/AudioClip.h"

namespace Platform::Audio {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) = 0;

    // The output in use, or null (sounds are then dropped).
    static AudioOutput* Current();
    static void SetCurrent(AudioOutput* output);
};

// Keeps every play, in order, with the frame it came in.
class AudioRecorder : public AudioOutput {
public:
    struct Play {
        std::string clip;
        float volume;
        int frame;
    };
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) override;
    std::vector<Play> plays;
};

}  // namespace Platform::Audio
