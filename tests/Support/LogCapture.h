#pragma once
// Records every engine log line while alive, and keeps them off standard error.

#include <string>
#include <vector>

#include "Platform/Engine/Debug.h"

namespace TestSupport {

struct LoggedLine {
    Platform::LogType type;
    std::string message;
    bool operator==(const LoggedLine&) const = default;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LoggedLine>& Lines() const { return mLines; }
    std::vector<std::string> Messages() const;
    void Clear() { mLines.clear(); }

private:
    int mId;
    std::vector<LoggedLine> mLines;
};

}  // namespace TestSupport
