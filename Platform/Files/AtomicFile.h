#pragma once
// Replacing a file so that it holds either its old bytes or all of the new ones:
// write a temporary file beside it, flush it to the disk, rename it over the target.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace Platform::Files {

// Throws std::system_error when any step fails; the old file is then untouched
// and the temporary file removed.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// For tests: every later write fails as a full disk would, after this many bytes
// reached the temporary file; std::nullopt writes normally again.
void SetWriteFailureAfter(std::optional<std::size_t> bytes);

}  // namespace Platform::Files
