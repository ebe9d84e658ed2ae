#pragma once
// Whether outside text may be used as one component of a file path.

#include <string_view>

namespace Platform::Files {

// Not empty, not "." or "..", no path separator and no control character.
bool IsSinglePathComponent(std::string_view name);

}  // namespace Platform::Files
