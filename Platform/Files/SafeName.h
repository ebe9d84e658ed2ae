#pragma once
// Whether outside text may be used as one component of a file path.

#include <cstddef>
#include <string_view>

namespace Platform::Files {

// The longest file name the file systems we run on take, in bytes.
inline constexpr std::size_t MaxNameBytes = 255;

// Not empty, not "." or "..", no path separator and no control character, at most
// MaxNameBytes bytes.
bool IsSinglePathComponent(std::string_view name);

}  // namespace Platform::Files
