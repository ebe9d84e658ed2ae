#pragma once
// The system clipboard through the running backend (empty, and ignoring writes, without one).

#include <string>

namespace Platform {

class Clipboard {
public:
    static std::string GetText();
    static void SetText(const std::string& text);
};

}  // namespace Platform
