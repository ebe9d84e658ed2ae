#pragma once
// One start of the real game (the plibs player loop on the SDL backend) driven by a script.
//
// RunPlayer forks a child process for each start, so every start begins with fresh process-wide
// state, as a real one does, and two starts in one test share only their data folder. In the
// child, the player runs from its first scene; after every frame the session tries the script's
// current step. A step is an action (Do), a wait for a condition (Until) or a number of frames
// (Wait); a wait that does not hold within its frame budget fails the start. The script ends with
// Close, or else the run simply stops after its last step (the engine shut down either way). The
// child's exit status is 0 only when every step held and no error or exception was logged.
//
// Input goes through SDL's event queue (SdlInject), so it takes the same road as a person's:
// SdlEvents, the input devices, the UI and the input actions. Screen positions are engine pixels,
// origin bottom left; CentreOf gives a UI element's.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Backends/Sdl/SdlBackend.h"
#include "Platform/Engine/Component.h"
#include "Platform/Base/Math.h"
#include "Platform/Render/SceneWalk.h"
#include "Player/PlayerOptions.h"

namespace EndToEnd {

class Session {
public:
    // Frames a wait may take by default: some seconds at the player's frame rate.
    static constexpr int DefaultFrames = 3000;

    explicit Session(Platform::Backends::Sdl::SdlBackend& backend);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The script, in order.
    void Do(std::string what, std::function<void()> action);
    void Until(std::string what, std::function<bool()> holds, int maxFrames = DefaultFrames);
    void Wait(int frames);
    // Closes the window, as a player does; the script's last step.
    void Close();

    // Input, read by the next frame.
    void Click(Float2 pixel);
    void Tap(Float2 pixel, int finger = 0);
    // The mouse pressed at the first pixel, moved through the others and released at the last.
    void Drag(const std::vector<Float2>& pixels);
    void Key(std::string_view name, bool down);
    void Press(std::string_view name);  // down and up

    // The presented frame as a PNG in the test artefacts folder; false when it failed.
    bool Screenshot(const std::string& fileName);
    // Whether the line has been logged in this start.
    bool Logged(std::string_view line) const;
    // Error and exception lines that hold the text are expected and do not fail the start.
    void AllowError(std::string text);

    // The first live component of type T in the active scene objects, or none.
    template <typename T> static std::shared_ptr<T> Find() { return Platform::Render::FindActive<T>(); }
    // The centre of a UI element's screen rectangle; throws (failing the step) for another object.
    static Float2 CentreOf(const Platform::Component& element);

    // The frame hook: runs the script; false once it has ended or failed.
    bool Step();
    // 0 when the script ran to its end and nothing was logged as an error.
    int Result() const;

private:
    struct Entry {
        std::string what;
        std::function<bool()> holds;
        int maxFrames;
        bool endsFrame;  // an action's effects show in the next frame
    };

    Platform::Backends::Sdl::SdlBackend& mBackend;
    std::vector<Entry> mSteps;
    std::size_t mNext = 0;
    int mFramesOnStep = 0;
    bool mFailed = false;
    int mErrors = 0;
    std::vector<std::string> mAllowedErrors;
    std::vector<std::string> mLines;
    int mListener;
};

// Starts the player in a child process with XDG_DATA_HOME = dataHome (SDL's per-user folder
// lies below it), builds its script with plan and runs it; returns the child's exit status.
int RunPlayer(const std::filesystem::path& dataHome, const std::function<void(Session&)>& plan,
              const Player::PlayerOptions& options = {});

}  // namespace EndToEnd
