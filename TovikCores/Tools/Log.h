#pragma once
// Log lines "[Class.Method] message" on the engine's log. The class and method are
// read from the caller's source location, so call these from member functions.

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

namespace TovikCores::Tools {

class Log {
public:
    static void N(std::string_view message = {}, std::source_location caller = std::source_location::current());
    static void W(std::string_view message = {}, std::source_location caller = std::source_location::current());
    // The line first; then, when given, the exception on the engine's exception log.
    static void E(std::string_view message = {}, const std::exception_ptr& exception = nullptr,
                  std::source_location caller = std::source_location::current());

    struct Caller {
        std::string className;
        std::string methodName;
    };
    // The declaring class's simple name and the method's name from a compiler's function
    // signature; "Unknown" for each part that cannot be told.
    static Caller ParseCaller(std::string_view signature);

    // "[" + class + "." + method + "] " + message
    static std::string Format(std::string_view message, std::source_location caller);
};

}  // namespace TovikCores::Tools
