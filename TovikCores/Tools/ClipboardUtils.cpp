/*
 * Passes text straight to and from the platform clipboard, keeping no state of its own.
 */
#include "TovikCores/Tools/ClipboardUtils.h"

#include "Platform/Engine/Clipboard.h"

namespace TovikCores::Tools {

void ClipboardUtils::CopyToClipboard(const std::string& text) { Platform::Clipboard::SetText(text); }

std::string ClipboardUtils::PasteFromClipboard() { return Platform::Clipboard::GetText(); }

}  // namespace TovikCores::Tools
