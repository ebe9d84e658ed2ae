#pragma once
// Whether outside text may be used as one component of a file path.

#include <cstddef>
#include <string_view>

namespace Platform::Files {

// The longest file name the file systems we run on take, in bytes.
inline constexpr std::size_t MaxNameBytes = 255;

// Why the name may not be one component of a path, as the end of a sentence about it ("is empty",
// "holds a path separator"); empty when it may: not empty, at most MaxNameBytes bytes, not "." or
// "..", no path separator and no control character.
std::string_view PathComponentFault(std::string_view name);
bool IsSinglePathComponent(std::string_view name);

}  // namespace Platform::Files
