#pragma once
// Text resources built into the program (the files below Assets/Stories, embedded
// at build time), looked up by their path without extension: "Stories/<story>/<chapter>".

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Platform::Files {

// The resource's text without a byte-order mark, or none.
std::optional<std::string> LoadTextResource(std::string_view path);

struct EmbeddedText {
    std::string_view path;
    std::string_view bytes;
};
// Defined by the generated source.
std::span<const EmbeddedText> EmbeddedTexts();

}  // namespace Platform::Files
