#pragma once
// SDL_mixer output: every one-shot gets a channel of its own, so plays never cut each other off.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "Platform/Audio/AudioOutput.h"

struct Mix_Chunk;

namespace Platform::Backends::Sdl {

class SdlMixer : public Audio::AudioOutput {
public:
    // Opens the audio device; without one, plays are dropped with one log line.
    SdlMixer();
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    bool open() const { return mOpen; }
    // Starts the clip on a free channel, adding channels when all are busy.
    void PlayOneShot(const std::shared_ptr<Audio::AudioClip>& clip, float volume) override;
    int playing() const;
    int channels() const { return mChannels; }

private:
    Mix_Chunk* Chunk(const std::shared_ptr<Audio::AudioClip>& clip);

    struct Loaded {
        std::weak_ptr<Audio::AudioClip> source;
        Mix_Chunk* chunk;
    };
    bool mOpen = false;
    int mChannels = 32;
    std::unordered_map<std::uint64_t, Loaded> mChunks;
};

}  // namespace Platform::Backends::Sdl
