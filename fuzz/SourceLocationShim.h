#pragma once
// clang 14 with libstdc++ 12 lacks std::source_location (it needs a builtin that clang
// gained later). The fuzz build force-includes this file to supply one from the older
// builtins; function_name() is then the bare function name.

#include <source_location>

#if defined(__clang__) && !__has_builtin(__builtin_source_location)
namespace std {
struct source_location {
    static constexpr source_location current(const char* file = __builtin_FILE(),
                                             const char* function = __builtin_FUNCTION(),
                                             unsigned line = __builtin_LINE(), unsigned column = __builtin_COLUMN()) noexcept {
        source_location location;
        location.mFile = file;
        location.mFunction = function;
        location.mLine = line;
        location.mColumn = column;
        return location;
    }
    constexpr const char* file_name() const noexcept { return mFile; }
    constexpr const char* function_name() const noexcept { return mFunction; }
    constexpr unsigned line() const noexcept { return mLine; }
    constexpr unsigned column() const noexcept { return mColumn; }

private:
    const char* mFile = "";
    const char* mFunction = "";
    unsigned mLine = 0;
    unsigned mColumn = 0;
};
}  // namespace std
#endif
