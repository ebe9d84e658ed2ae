#pragma once
// A sound read from a WAV file: its bytes, kept for the mixer, and its length.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Audio {

class AudioClip {
public:
    // Null with a log line when the file is missing or not a WAV.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);

    const std::string& name() const { return mName; }
    float length() const { return mLength; }  // seconds
    const std::vector<std::uint8_t>& bytes() const { return mBytes; }
    std::uint64_t id() const { return mId; }

private:
    AudioClip() = default;
    std::string mName;
    float mLength = 0;
    std::vector<std::uint8_t> mBytes;
    std::uint64_t mId = 0;
};

}  // namespace Platform::Audio
