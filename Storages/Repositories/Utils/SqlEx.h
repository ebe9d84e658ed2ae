#pragma once
// Booleans in integer columns.

#include <cstdint>

namespace Storages::Repositories::Utils {

class SqlEx {
public:
    static constexpr bool SqlInt2Bool(std::int64_t value) { return value > 0; }
    static constexpr int Bool2SqlInt(bool value) { return value ? 1 : 0; }
};

}  // namespace Storages::Repositories::Utils
