#include "TovikCores/Tools/LogGui.h"

#include "Platform/Engine/Singleton.h"
#include "Platform/Ui/Gui.h"

namespace TovikCores::Tools {

Platform::Handle<LogGui> LogGui::sInstance;

namespace {

// The byte length of text's first `units` UTF-16 units; a character is never split (one that
// needs two units and finds one left is dropped), and a stray byte counts as one unit.
std::size_t PrefixOfUtf16Units(std::string_view text, std::size_t units) {
    std::size_t at = 0;
    while (at < text.size()) {
        auto lead = static_cast<unsigned char>(text[at]);
        std::size_t bytes = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        std::size_t need = bytes == 4 ? 2 : 1;
        if (need > units || at + bytes > text.size()) break;
        units -= need;
        at += bytes;
    }
    return at;
}

}  // namespace

void LogGui::Awake() { Platform::ClaimSingleton(sInstance, *this); }

void LogGui::Start() { Platform::Debug::Log("LogGui start."); }

void LogGui::OnEnable() {
    mListenerId = Platform::Debug::AddLogListener(
        [this](std::string_view message, std::string_view stackTrace, Platform::LogType type) {
            HandleLog(message, stackTrace, type);
        });
}

void LogGui::OnDisable() { Platform::Debug::RemoveLogListener(mListenerId); }

void LogGui::HandleLog(std::string_view logString, std::string_view stackTrace, Platform::LogType type) {
    logQueue.push_back("\n [" + std::string(Platform::LogTypeName(type)) + "] : " + std::string(logString));
    if (type == Platform::LogType::Exception) logQueue.push_back("\n" + std::string(stackTrace));
}

void LogGui::Update() {
    while (!logQueue.empty()) {
        log.insert(0, logQueue.front());
        logQueue.pop_front();
    }
    log.resize(PrefixOfUtf16Units(log, MaxChars));
}

void LogGui::OnGUI() { Platform::Ui::Gui::Label(log); }

}  // namespace TovikCores::Tools
