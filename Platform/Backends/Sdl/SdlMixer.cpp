/*
 * Plays clips through SDL_mixer, decoding a clip on its first play and caching the chunk under the
 * clip's id. PlayOneShot gets the chunk from Chunk, which first frees those whose clips are gone.
 * Without a device mOpen stays false, and both PlayOneShot and the destructor return at once.
 */
#include "Platform/Backends/Sdl/SdlMixer.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "Platform/Base/Debug.h"

namespace Platform::Backends::Sdl {

SdlMixer::SdlMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::LogWarning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    mOpen = true;
    Mix_AllocateChannels(mChannels);
}

SdlMixer::~SdlMixer() {
    if (!mOpen) return;
    // Channels stop before their chunks are freed, and the chunks go before the device closes.
    Mix_HaltChannel(-1);
    for (auto& [id, loaded] : mChunks) Mix_FreeChunk(loaded.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixer::playing() const { return mOpen ? Mix_Playing(-1) : 0; }

void SdlMixer::PlayOneShot(const std::shared_ptr<Audio::AudioClip>& clip, float volume) {
    if (!mOpen || !clip) return;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        // No free channel: doubling the count (32 to 64) leaves the running sounds alone.
        mChannels *= 2;
        Mix_AllocateChannels(mChannels);
        channel = Mix_PlayChannel(-1, chunk, 0);
    }
    if (channel < 0) {
        Debug::LogWarning(std::string("Sound dropped: ") + Mix_GetError());
        return;
    }
    // Set on every play, as a channel keeps the volume of its last sound; 0.5 gives 64 of 128.
    Mix_Volume(channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Mix_Chunk* SdlMixer::Chunk(const std::shared_ptr<Audio::AudioClip>& clip) {
    for (auto it = mChunks.begin(); it != mChunks.end();) {
        // a freed clip's chunk may still be playing: halt its channels before freeing it
        if (it->second.source.expired()) {
            for (int c = 0; c < mChannels; ++c) {
                if (Mix_GetChunk(c) == it->second.chunk) Mix_HaltChannel(c);
            }
            Mix_FreeChunk(it->second.chunk);
            it = mChunks.erase(it);
        } else {
            ++it;
        }
    }
    if (auto it = mChunks.find(clip->id()); it != mChunks.end()) return it->second.chunk;
    SDL_RWops* rw = SDL_RWFromConstMem(clip->bytes().data(), int(clip->bytes().size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Debug::LogError("Cannot play sound " + clip->name() + ": " + Mix_GetError());
        return nullptr;
    }
    // Loaded holds the clip weakly, so the cache doesn't keep it alive.
    mChunks.emplace(clip->id(), Loaded{clip, chunk});
    return chunk;
}

}  // namespace Platform::Backends::Sdl
