#pragma once
// Log lines "[Class.Method] message" on the engine's log. The class and method are
// read from the caller's source location, so call these from member functions.

#include <exception>
#include <source_location>
#include <string>
#include <string_view>
#include <version>

namespace TovikCores::Tools {

#if defined(__cpp_lib_source_location)
using CallerLocation = std::source_location;
#else
// clang 14 with libstdc++ 12 has no source_location; its builtin gives the bare function name.
struct CallerLocation {
    static constexpr CallerLocation current(const char* function = __builtin_FUNCTION()) noexcept {
        return CallerLocation{function};
    }
    constexpr const char* function_name() const noexcept { return mFunction; }
    const char* mFunction = "";
};
#endif

class Log {
public:
    static void N(std::string_view message = {}, CallerLocation caller = CallerLocation::current());
    static void W(std::string_view message = {}, CallerLocation caller = CallerLocation::current());
    // The line first; then, when given, the exception on the engine's exception log.
    static void E(std::string_view message = {}, const std::exception_ptr& exception = nullptr,
                  CallerLocation caller = CallerLocation::current());

    struct Caller {
        std::string className;
        std::string methodName;
    };
    // The declaring class's simple name and the method's name from a compiler's function
    // signature; "Unknown" for each part that cannot be told.
    static Caller ParseCaller(std::string_view signature);

    // "[" + class + "." + method + "] " + message
    static std::string Format(std::string_view message, CallerLocation caller);
};

}  // namespace TovikCores::Tools
