/*
 * Tests a name against one rule after another and returns the first fault found; an empty result
 * means the name passed.
 */
#include "Platform/Files/SafeName.h"

#include <algorithm>

namespace Platform::Files {

std::string_view PathComponentFault(std::string_view name) {
    if (name.empty()) return "is empty";
    static_assert(MaxNameBytes == 255, "the fault names the limit");
    if (name.size() > MaxNameBytes) return "is longer than 255 bytes";
    if (name == "." || name == "..") return "names a folder (\".\" or \"..\")";
    if (name.find_first_of("/\\") != std::string_view::npos) return "holds a path separator";
    // Without the cast a signed char would make UTF-8 bytes from 0x80 up negative, and they would
    // count as control characters.
    auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    if (std::any_of(name.begin(), name.end(), control)) return "holds a control character";
    return {};
}

bool IsSinglePathComponent(std::string_view name) { return PathComponentFault(name).empty(); }

}  // namespace Platform::Files
