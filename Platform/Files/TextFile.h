#pragma once
// Reading files, and text as UTF-8: a byte-order mark of UTF-8, UTF-16 or UTF-32 (either byte
// order) selects the encoding and is dropped; without one the bytes are UTF-8.

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform::Files {

// Malformed UTF-16/32 units become U+FFFD.
std::string DecodeText(std::string_view bytes);

// The bytes of a regular file (RegularFile); throws std::system_error when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);
// The file's decoded text.
std::string ReadTextFile(const std::filesystem::path& path);

}  // namespace Platform::Files
