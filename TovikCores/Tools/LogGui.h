#pragma once
// An on-screen label of everything written to the engine's log, newest first, cut to the
// newest MaxChars characters (UTF-16 units). A scene singleton kept across scene loads.

#include <deque>
#include <string>
#include <string_view>

#include "Platform/Base/Debug.h"
#include "Platform/Engine/Component.h"

namespace TovikCores::Tools {

class LogGui : public Platform::Component {
public:
    static constexpr int MaxChars = 10000;

    // Texts received since the last frame, oldest first.
    std::deque<std::string> logQueue;
    // The text on screen, newest first.
    std::string log;

    void HandleLog(std::string_view logString, std::string_view stackTrace, Platform::LogType type);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnGUI() override;

private:
    static Platform::Handle<LogGui> sInstance;
    int mListenerId = 0;
};

}  // namespace TovikCores::Tools
