#pragma once
// The backend for tests: no window, a frame delta chosen by the test, injected input events,
// an in-memory clipboard, a count of presented frames, the sounds played, the latest frame's draw list (which
// Screenshot rasterises) and the log lines written meanwhile.

#include <deque>
#include <string>
#include <vector>

#include "Platform/Audio/AudioOutput.h"
#include "Platform/Base/LogRecorder.h"
#include "Platform/Engine/Backend.h"
#include "Platform/Render/DrawList.h"

namespace Platform::Headless {

class HeadlessBackend : public Backend {
public:
    // Becomes the sound output while it lives.
    HeadlessBackend();
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    void SetFrameDelta(double seconds) { mDelta = seconds; }
    void SetScreenSize(Int2 size) { mScreen = size; }
    // Reported by the next poll, after the events injected before it.
    void Inject(InputEvent event) { mEvents.push_back(std::move(event)); }
    int presentedFrames() const { return mPresented; }

    double FrameDelta() override { return mDelta; }
    std::vector<InputEvent> PollEvents() override;
    Int2 ScreenSize() override { return mScreen; }
    void Present(int targetFrameRate) override;
    std::string GetClipboardText() override { return mClipboard; }
    void SetClipboardText(const std::string& text) override { mClipboard = text; }

    LogRecorder log;
    Audio::AudioRecorder sounds;

    const Render::DrawList& drawList() const { return mDrawList; }
    // The latest frame drawn at the screen size through SDL's software renderer.
    std::shared_ptr<Render::Texture> Screenshot() const;

private:
    double mDelta = 0.02;
    Int2 mScreen{1080, 1920};
    std::deque<InputEvent> mEvents;
    std::string mClipboard;
    int mPresented = 0;
    Render::DrawList mDrawList;
    Color mClear;
};

}  // namespace Platform::Headless
