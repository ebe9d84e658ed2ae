/*
 * Turns each log call into an escaped line, echoes it to standard error and hands it to the
 * registered listeners. The logging calls end in Write, which chooses by thread: on the main
 * thread it calls Deliver at once, on another it queues the line for DispatchPending. Listeners,
 * queue, echo flag and main thread id live in one LogState under one mutex. That mutex is released
 * before listeners run, so a listener may itself log or change the listener list without deadlock.
 */
#include "Platform/Base/Debug.h"

#include <cxxabi.h>

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Platform {

namespace {

// A line waiting for the main thread. It owns its strings, since the views passed to Write may end
// with the call.
struct Pending {
    LogType type;
    std::string message;
    std::string stackTrace;
};

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Debug::Listener>> listeners;
    std::vector<Pending> pending;
    int nextId = 1;
    bool echo = true;
    std::thread::id mainThread = std::this_thread::get_id();
};

LogState& State() {
    // Built on first use, so logging also works from another file's static initialiser; the
    // language makes this construction thread-safe.
    static LogState state;
    return state;
}

void Deliver(LogType type, std::string_view message, std::string_view stackTrace) {
    // A copy, so a listener may add or remove listeners.
    std::vector<std::pair<int, Debug::Listener>> listeners;
    {
        std::lock_guard lock(State().mutex);
        listeners = State().listeners;
    }
    for (auto& [id, listener] : listeners) {
        try {
            listener(message, stackTrace, type);
        } catch (...) {
            // Written directly, because logging through Debug would call the same listener again
            // and could recurse without end.
            std::fputs("[Debug] a log listener failed\n", stderr);
        }
    }
}

// The text with every control character except newline and tab written as an escape ("\r",
// "\x1b", "\u009b"), so no text that reaches the log, from wherever it came, can move a
// terminal's cursor, change its colours or hide what precedes it.
std::string EscapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        // Past the end this is 0, so a lone 0xC2 as the last byte is copied through unchanged.
        auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte == '\r') {
            out += "\\r";
        } else if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F) {
            out += fmt::format("\\x{:02x}", byte);
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {  // U+0080 to U+009F
            out += fmt::format("\\u{:04x}", next);
            ++i;
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

// "[Type] message" and a line end; further lines of the message are indented, so that only
// the log itself begins a line with "[".
std::string EchoLine(LogType type, std::string_view message) {
    // For example, "a\nb" logged as a warning becomes "[Warning] a", then "  b" on its own line.
    std::string line = "[" + std::string(LogTypeName(type)) + "] ";
    for (char c : message) {
        line += c;
        if (c == '\n') line += "  ";
    }
    line += '\n';
    return line;
}

}  // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

std::string ExceptionTypeName(const std::exception& e) {
    // Through a reference, typeid yields the dynamic type, so a derived exception keeps its own
    // name.
    const char* mangled = typeid(e).name();
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message, {}); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message, {}); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message, {}); }

void Debug::LogException(const std::exception_ptr& exception) {
    // Rethrowing a null exception_ptr is undefined, so null writes nothing.
    if (!exception) return;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        Write(LogType::Exception, ExceptionTypeName(e) + ": " + e.what(), {});
    } catch (...) {
        Write(LogType::Exception, "Unknown exception", {});
    }
}

int Debug::AddLogListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    // Ids count up from 1 and are not handed out again after removal, so a stale id removes
    // nothing.
    int id = State().nextId++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Debug::RemoveLogListener(int id) {
    std::lock_guard lock(State().mutex);
    auto& listeners = State().listeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void Debug::SetEchoToStderr(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

void Debug::BindMainThread() {
    std::lock_guard lock(State().mutex);
    State().mainThread = std::this_thread::get_id();
}

void Debug::DispatchPending() {
    std::vector<Pending> pending;
    {
        std::lock_guard lock(State().mutex);
        // The swap empties the queue under the lock; lines queued during delivery wait for the
        // next call.
        pending.swap(State().pending);
    }
    for (auto& line : pending) Deliver(line.type, line.message, line.stackTrace);
}

void Debug::Write(LogType type, std::string_view rawMessage, std::string_view rawStackTrace) {
    std::string message = EscapeControls(rawMessage);
    std::string stackTrace = EscapeControls(rawStackTrace);
    bool onMain;
    {
        std::lock_guard lock(State().mutex);
        // Echoing under the lock keeps lines from different threads whole. A line from another
        // thread is echoed here at once, though listeners get it later.
        if (State().echo) std::fputs(EchoLine(type, message).c_str(), stderr);
        onMain = std::this_thread::get_id() == State().mainThread;
        if (!onMain) State().pending.push_back({type, message, stackTrace});
    }
    // Must stay outside the lock's scope: Deliver takes the same non-recursive mutex.
    if (onMain) Deliver(type, message, stackTrace);
}

}  // namespace Platform
