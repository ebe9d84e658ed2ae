#pragma once
// Numbers in stored text.

#include <optional>
#include <string_view>

namespace Storages::Repositories::Utils {

class TextEx {
public:
    // A decimal integer with optional surrounding white space and sign; none otherwise
    // (also when it does not fit in an int).
    static std::optional<int> TryParseInt(std::string_view text);
};

}  // namespace Storages::Repositories::Utils
