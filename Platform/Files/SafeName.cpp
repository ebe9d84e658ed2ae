#include "Platform/Files/SafeName.h"

namespace Platform::Files {

bool IsSinglePathComponent(std::string_view name) {
    if (name.empty() || name.size() > MaxNameBytes || name == "." || name == "..") return false;
    for (char c : name) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

}  // namespace Platform::Files
