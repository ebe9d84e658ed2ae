/*
 * Collects log lines through a listener from construction to destruction, with the echo to stderr
 * turned off meanwhile.
 */
#include "Platform/Backends/Headless/LogRecorder.h"

namespace Platform::Headless {

LogRecorder::LogRecorder() {
    Platform::Debug::SetEchoToStderr(false);
    // The lambda captures this, so the destructor has to remove the listener, by this id.
    mId = Platform::Debug::AddLogListener([this](std::string_view message, std::string_view, Platform::LogType type) {
        mLines.push_back({type, std::string(message)});
    });
}

LogRecorder::~LogRecorder() {
    Platform::Debug::RemoveLogListener(mId);
    Platform::Debug::SetEchoToStderr(true);
}

std::vector<std::string> LogRecorder::Messages() const {
    std::vector<std::string> messages;
    for (auto& line : mLines) messages.push_back(line.message);
    return messages;
}

}  // namespace Platform::Headless
