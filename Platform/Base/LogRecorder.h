#pragma once
// Records every engine log line while alive, and keeps them off standard error.

#include <string>
#include <vector>

#include "Platform/Base/Debug.h"

namespace Platform {

struct LoggedLine {
    LogType type;
    std::string message;
    bool operator==(const LoggedLine&) const = default;
};

class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<LoggedLine>& Lines() const { return mLines; }
    std::vector<std::string> Messages() const;
    void Clear() { mLines.clear(); }

private:
    int mId;
    std::vector<LoggedLine> mLines;
};

}  // namespace Platform
