/*
 * Scans the embedded texts for an exact path match and decodes the first hit anew on each call.
 */
#include "Platform/Files/TextResources.h"

#include "Platform/Files/TextFile.h"

namespace Platform::Files {

std::optional<std::string> LoadTextResource(std::string_view path) {
    for (const EmbeddedText& text : EmbeddedTexts()) {
        if (text.path == path) return DecodeText(text.bytes);
    }
    return std::nullopt;
}

}  // namespace Platform::Files
