#include "Platform/Base/Debug.h"

#include <cxxabi.h>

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
            std::fputs("[Debug] a log listener failed\n", stderr);
        }
    }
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
    const char* mangled = typeid(e).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message, {}); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message, {}); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message, {}); }

void Debug::LogException(const std::exception_ptr& exception) {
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
        pending.swap(State().pending);
    }
    for (auto& line : pending) Deliver(line.type, line.message, line.stackTrace);
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    bool onMain;
    {
        std::lock_guard lock(State().mutex);
        if (State().echo) {
            std::string line = "[" + std::string(LogTypeName(type)) + "] " + std::string(message) + "\n";
            std::fputs(line.c_str(), stderr);
        }
        onMain = std::this_thread::get_id() == State().mainThread;
        if (!onMain) State().pending.push_back({type, std::string(message), std::string(stackTrace)});
    }
    if (onMain) Deliver(type, message, stackTrace);
}

}  // namespace Platform
