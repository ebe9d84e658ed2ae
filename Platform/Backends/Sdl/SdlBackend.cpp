#include "Platform/Backends/Sdl/SdlBackend.h"

#include <algorithm>

#include <SDL.h>

#include "Platform/Files/DataFolder.h"
#include "Platform/Render/FrameDraw.h"

namespace Platform::Backends::Sdl {

namespace {

// A frame after a stall (a dragged window, a debugger) counts as at most this long.
constexpr double MaxFrameDelta = 0.1;

const FramePacer::Clock& Clock() { return FramePacer::SystemClock(); }

}  // namespace

// The first frame's time and pace both count from the end of construction.
SdlBackend::SdlBackend(const std::string& title) : mWindow(title), mDrawer(mWindow.renderer()) {
    Audio::AudioOutput::SetCurrent(&mMixer);
    if (auto folder = UserDataFolder(); !folder.empty()) Files::SetDataFolder(folder);
    mLastFrame = Clock().Now();
    mPacer = FramePacer(mLastFrame);
}

SdlBackend::~SdlBackend() {
    if (Audio::AudioOutput::Current() == &mMixer) Audio::AudioOutput::SetCurrent(nullptr);
}

double SdlBackend::FrameDelta() {
    double now = Clock().Now();
    double delta = now - mLastFrame;
    mLastFrame = now;
    return std::min(delta, MaxFrameDelta);
}

std::vector<InputEvent> SdlBackend::PollEvents() {
    mTranslator.SetWindowSize(mWindow.PointSize(), mWindow.PixelSize());
    std::vector<InputEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (!mTranslator.Translate(event, events)) mQuit = true;
        if (LosesPixels(event)) mShown.Lose();
    }
    return events;
}

void SdlBackend::Present(int targetFrameRate) {
    if (!mWindow.ok()) return;
    Int2 size = mWindow.PixelSize();
    Color clear = Render::BuildFrame(mDrawList, size);
    // a frame that shows what the window shows is neither drawn nor presented; the frame is paced all the same
    bool draw = mShown.Replace(mDrawList, clear, size);
    if (draw) {
        mDrawer.Draw(mDrawList, clear);
        SDL_RenderFlush(mWindow.renderer());  // SDL may keep the drawing until the present, after the wait
    }
    mPacer.Wait(Clock(), targetFrameRate);
    if (!draw) return;
    mWindow.Present();
    ++mFramesDrawn;
}

}  // namespace Platform::Backends::Sdl
