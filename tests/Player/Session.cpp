/*
 * Plays a script of steps against the real player in a forked child and turns the outcome into an
 * exit status. The plan first queues entries; the player loop then calls Step through its frame
 * hook, and Step works through the queue until it ends or a step fails. Input methods only push
 * SDL events, so their effects show once the player reads the queue. A log listener runs
 * alongside, keeping each line and counting errors, and Result combines that count with the
 * script's progress.
 */
#include "tests/Player/Session.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "Platform/Backends/Sdl/SdlInject.h"
#include "Platform/Base/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Render/Screenshot.h"
#include "Platform/Ui/RectTransform.h"
#include "Player/Run.h"
#include "tests/Support/Artefacts.h"

namespace EndToEnd {

namespace Sdl = Platform::Backends::Sdl;

Session::Session(Sdl::SdlBackend& backend) : mBackend(backend) {
    // The listener captures this, so the destructor has to remove it before the session's members
    // go away.
    mListener = Platform::Debug::AddLogListener([this](std::string_view message, std::string_view, Platform::LogType type) {
        mLines.emplace_back(message);
        if (type != Platform::LogType::Error && type != Platform::LogType::Exception) return;
        // Allowed texts match as substrings and are checked when the line is logged, so an error
        // logged before its AllowError call still counts.
        for (const auto& allowed : mAllowedErrors)
            if (message.find(allowed) != std::string_view::npos) return;
        ++mErrors;
    });
}

Session::~Session() { Platform::Debug::RemoveLogListener(mListener); }

void Session::Do(std::string what, std::function<void()> action) {
    // The action reports true on its first try, so its budget of 1 never runs out; an action fails
    // the script by throwing or by setting mFailed.
    mSteps.push_back({std::move(what), [action = std::move(action)] {
                          action();
                          return true;
                      },
                      1, true});
}

void Session::Until(std::string what, std::function<bool()> holds, int maxFrames) {
    mSteps.push_back({std::move(what), std::move(holds), maxFrames, false});
}

void Session::Wait(int frames) {
    // The counter is shared because the step is called once per frame and has to remember what is
    // left. Wait(2) sees 2, 1 and 0 on three tries and holds on the third, which is why the budget
    // is frames + 1.
    auto left = std::make_shared<int>(frames);
    mSteps.push_back({"wait " + std::to_string(frames) + " frames", [left] { return (*left)-- <= 0; }, frames + 1, false});
}

void Session::Close() {
    Do("close the window", [] { Sdl::PushQuit(); });
}

void Session::Click(Float2 pixel) {
    Sdl::PushMouseMotion(mBackend.window(), pixel);
    Sdl::PushMouseButton(mBackend.window(), pixel, true);
    Sdl::PushMouseButton(mBackend.window(), pixel, false);
}

void Session::Tap(Float2 pixel, int finger) {
    Sdl::PushFinger(mBackend.window(), Sdl::EFinger::Down, finger, pixel);
    Sdl::PushFinger(mBackend.window(), Sdl::EFinger::Up, finger, pixel);
}

void Session::Drag(const std::vector<Float2>& pixels) {
    if (pixels.empty()) return;
    // The pointer is moved to the first pixel before the press, so the button goes down there. A
    // single pixel gives a press and a release on the spot.
    Sdl::PushMouseMotion(mBackend.window(), pixels.front());
    Sdl::PushMouseButton(mBackend.window(), pixels.front(), true);
    for (Float2 pixel : pixels) Sdl::PushMouseMotion(mBackend.window(), pixel);
    Sdl::PushMouseButton(mBackend.window(), pixels.back(), false);
}

void Session::Key(std::string_view name, bool down) {
    if (!Sdl::PushKey(name, down)) {
        std::cerr << "e2e: no key named " << name << "\n";
        // The flag stops the script at the next Step, since the action that called Key still
        // counts as held.
        mFailed = true;
    }
}

void Session::Press(std::string_view name) {
    Key(name, true);
    Key(name, false);
}

bool Session::Screenshot(const std::string& fileName) {
    auto shot = mBackend.window().ReadPixels();
    return shot && Platform::Render::SavePng(*shot, TestSupport::ArtefactPath(fileName));
}

bool Session::Logged(std::string_view line) const {
    // The whole line has to match, unlike the substring match of AllowError.
    for (const auto& logged : mLines)
        if (logged == line) return true;
    return false;
}

void Session::AllowError(std::string text) { mAllowedErrors.push_back(std::move(text)); }

Float2 Session::CentreOf(const Platform::Component& element) {
    auto rect = element.gameObject().GetComponent<Platform::Ui::RectTransform>();
    if (!rect) throw std::invalid_argument(element.gameObject().name() + " is not a UI element");
    const auto& area = rect->screenRect();
    return (area.min + area.max) / 2;
}

// Conditions that hold are passed in the same frame, until an action ends it or a condition has to
// wait. The budget counts tries: with maxFrames 1, a condition that is false on its first try
// fails at once.
bool Session::Step() {
    while (!mFailed && mNext < mSteps.size()) {
        // This reference points into mSteps, so steps have to be queued by the plan and not by a
        // running step, where a push_back could move the entries.
        Entry& step = mSteps[mNext];
        bool held = false;
        try {
            held = step.holds();
        } catch (const std::exception& e) {
            std::cerr << "e2e: step '" << step.what << "' threw: " << e.what() << "\n";
            mFailed = true;
            return false;
        }
        if (!held) {
            if (++mFramesOnStep < step.maxFrames) return true;
            std::cerr << "e2e: step '" << step.what << "' did not hold within " << step.maxFrames << " frames\n";
            mFailed = true;
            return false;
        }
        ++mNext;
        mFramesOnStep = 0;
        // After a final action this still asks for another frame, so the action's events can be
        // read before the next call returns false.
        if (step.endsFrame) return true;
    }
    return false;
}

int Session::Result() const {
    if (mErrors > 0) std::cerr << "e2e: " << mErrors << " error lines were logged\n";
    // Steps left over count as failure, so a window that closes before the script is through gives
    // 1.
    return mFailed || mNext < mSteps.size() || mErrors > 0 ? 1 : 0;
}

int RunPlayer(const std::filesystem::path& dataHome, const std::function<void(Session&)>& plan,
              const Player::PlayerOptions& options) {
    // Buffered output would otherwise be copied into the child and written by both processes.
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        // This value stands when the backend does not start. The inner scope destroys the session
        // and then the backend before std::exit, which does not unwind locals.
        int status = 1;
        {
            Sdl::SdlBackend backend("Plibs");
            if (backend.ok()) {
                Session session(backend);
                plan(session);
                int run = Player::Run(backend, options, [&session](int) { return session.Step(); });
                // A nonzero code from the player takes precedence over the script's own result.
                status = run != 0 ? run : session.Result();
            }
        }
        std::fflush(nullptr);
        // The child has to end here; returning would let it carry on with the caller's tests as a
        // second process.
        std::exit(status);
    }
    int wait = 0;
    if (::waitpid(child, &wait, 0) != child) return -1;
    // A child killed by a signal gives 128 plus the signal number, as shells do: signal 11 becomes
    // 139.
    return WIFEXITED(wait) ? WEXITSTATUS(wait) : 128 + WTERMSIG(wait);
}

}  // namespace EndToEnd
