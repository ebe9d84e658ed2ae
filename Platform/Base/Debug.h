#pragma once
// The engine's log: leveled lines, an exception log, and a log-message event.
// Lines written on another thread are queued and handed to listeners by the main loop
// (DispatchPending); lines on the main thread reach listeners at once.
// Every control character of a message except newline and tab is escaped ("\x1b", "\r",
// "\u009b") before anything sees it; on standard error the further lines of a message are
// indented, so text from outside can neither drive the terminal nor forge an entry.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

enum class LogType { Error, Assert, Warning, Log, Exception };

// "Error", "Assert", "Warning", "Log", "Exception"
std::string_view LogTypeName(LogType type);

class Debug {
public:
    using Listener = std::function<void(std::string_view message, std::string_view stackTrace, LogType type)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // Writes the exception's type and message (and stack trace, when one is known).
    static void LogException(const std::exception_ptr& exception);

    // Subscribes to every line; returns an id for RemoveLogListener.
    static int AddLogListener(Listener listener);
    static void RemoveLogListener(int id);

    // Whether lines also go to standard error (on by default).
    static void SetEchoToStderr(bool echo);

    // Called by the main loop once a frame: delivers lines written on other threads.
    static void DispatchPending();

    // The thread that calls this becomes the main thread (the first caller of any Debug function otherwise).
    static void BindMainThread();

private:
    static void Write(LogType type, std::string_view message, std::string_view stackTrace);
};

// "Namespace::Type" of an exception object, demangled.
std::string ExceptionTypeName(const std::exception& e);

}  // namespace Platform
