#pragma once
#include <string>

namespace AssetGen {
// Writes the UI icons (white on clear, tinted when drawn) below dir/Icons, which must exist;
// false when one failed.
bool WriteIcons(const std::string& dir);
}  // namespace AssetGen
