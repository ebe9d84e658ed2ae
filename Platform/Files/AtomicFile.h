#pragma once
// Replacing a file so that it holds either its old bytes or all of the new ones:
// write a temporary file of its own beside it (so saves of one file at the same time, from
// any process, never share one), flush it to the disk, rename it over the target, flush the
// folder so the rename outlasts a power loss.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace Platform::Files {

// Throws std::system_error when any step fails; the old file is then untouched
// and the temporary file removed (a failed flush of the folder comes after the rename).
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// For tests: every later write fails as a full disk would, after this many bytes
// reached the temporary file; std::nullopt writes normally again.
void SetWriteFailureAfter(std::optional<std::size_t> bytes);

}  // namespace Platform::Files
