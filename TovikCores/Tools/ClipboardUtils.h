#pragma once
// The system clipboard's text.

#include <string>

namespace TovikCores::Tools {

class ClipboardUtils {
public:
    static void CopyToClipboard(const std::string& text);
    static std::string PasteFromClipboard();
};

}  // namespace TovikCores::Tools
