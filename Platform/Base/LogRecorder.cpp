/*
 * Registers a listener that copies each delivered line into mLines, with the echo switched off
 * until destruction.
 */
#include "Platform/Base/LogRecorder.h"

namespace Platform {

LogRecorder::LogRecorder() {
    Debug::SetEchoToStderr(false);
    mId = Debug::AddLogListener([this](std::string_view message, std::string_view, LogType type) {
        mLines.push_back({type, std::string(message)});
    });
}

LogRecorder::~LogRecorder() {
    // The listener captures this, so it must be gone before mLines is destroyed.
    Debug::RemoveLogListener(mId);
    Debug::SetEchoToStderr(true);
}

std::vector<std::string> LogRecorder::Messages() const {
    std::vector<std::string> messages;
    for (auto& line : mLines) messages.push_back(line.message);
    return messages;
}

}  // namespace Platform
