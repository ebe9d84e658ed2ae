#pragma once
// The backend for tests: no window, a frame delta chosen by the test, injected input events,
// an in-memory clipboard, a count of presented frames and the log lines written meanwhile.

#include <deque>
#include <string>
#include <vector>

#include "Platform/Backends/Headless/LogRecorder.h"
#include "Platform/Engine/Backend.h"

namespace Platform::Headless {

class HeadlessBackend : public Backend {
public:
    void SetFrameDelta(double seconds) { mDelta = seconds; }
    void SetScreenSize(Int2 size) { mScreen = size; }
    // Reported by the next poll, after the events injected before it.
    void Inject(InputEvent event) { mEvents.push_back(std::move(event)); }
    int presentedFrames() const { return mPresented; }

    double FrameDelta() override { return mDelta; }
    std::vector<InputEvent> PollEvents() override;
    Int2 ScreenSize() override { return mScreen; }
    void Present(int) override { ++mPresented; }
    std::string GetClipboardText() override { return mClipboard; }
    void SetClipboardText(const std::string& text) override { mClipboard = text; }

    LogRecorder log;

private:
    double mDelta = 0.02;
    Int2 mScreen{1080, 1920};
    std::deque<InputEvent> mEvents;
    std::string mClipboard;
    int mPresented = 0;
};

}  // namespace Platform::Headless
