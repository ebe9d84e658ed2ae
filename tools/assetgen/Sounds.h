#pragma once
#include <string>

namespace AssetGen {
// Writes the effect sounds (16-bit mono WAV) into dir; false when one failed.
bool WriteSounds(const std::string& dir);
}  // namespace AssetGen
