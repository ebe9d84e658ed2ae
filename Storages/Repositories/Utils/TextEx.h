#pragma once
// Numbers and white space in stored text (UTF-8).

#include <optional>
#include <string_view>

namespace Storages::Repositories::Utils {

class TextEx {
public:
    // A decimal integer with optional surrounding white space and sign; none otherwise
    // (also when it does not fit in an int).
    static std::optional<int> TryParseInt(std::string_view text);

    // Without the leading or trailing white space: ASCII blanks and line ends, and the
    // Unicode spaces (no-break, en to hair, ideographic, line and paragraph separators, ...).
    static std::string_view TrimStart(std::string_view text);
    static std::string_view TrimEnd(std::string_view text);
    // True when the text is empty or only white space.
    static bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }
};

}  // namespace Storages::Repositories::Utils
