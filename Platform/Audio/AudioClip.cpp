/*
 * Reads a WAV file whole, decodes it once to check it and measure its length, then keeps only the
 * undecoded bytes under a fresh id.
 */
#include "Platform/Audio/AudioClip.h"

#include <atomic>
#include <fstream>
#include <iterator>

#include <SDL.h>

#include "Platform/Base/Debug.h"

namespace Platform::Audio {

namespace {
std::atomic<std::uint64_t> sNextId{1};
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string name = path.stem().string();
    SDL_AudioSpec wav;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &samples, &length)) {
        Debug::LogError("Cannot read sound " + path.filename().string() + ": " +
                        (bytes.empty() ? std::string("missing or empty") : std::string(SDL_GetError())));
        return nullptr;
    }
    // Bytes per sample frame: 16-bit stereo gives 16 / 8 * 2 = 4, so 176400 bytes at 44100 Hz last
    // one second.
    int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    float seconds = frameBytes > 0 && wav.freq > 0 ? float(length) / float(frameBytes) / float(wav.freq) : 0;
    SDL_FreeWAV(samples);

    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->mName = std::move(name);
    clip->mLength = seconds;
    clip->mBytes = std::move(bytes);
    // Ids count up from 1, so a cache keyed by id can't take a new clip for a freed one, as an
    // address could.
    clip->mId = sNextId++;
    return clip;
}

}  // namespace Platform::Audio
