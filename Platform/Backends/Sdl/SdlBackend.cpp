#include "Platform/Backends/Sdl/SdlBackend.h"

#include <algorithm>

#include <SDL.h>

#include "Platform/Files/DataFolder.h"
#include "Platform/Render/FrameDraw.h"

namespace Platform::Backends::Sdl {

namespace {

// A frame after a stall (a dragged window, a debugger) counts as at most this long.
constexpr double MaxFrameDelta = 0.1;

double Seconds(std::uint64_t ticks) { return double(ticks) / double(SDL_GetPerformanceFrequency()); }

}  // namespace

// The first frame's time and pace both count from the end of construction.
SdlBackend::SdlBackend(const std::string& title) : mWindow(title), mDrawer(mWindow.renderer()) {
    Audio::AudioOutput::SetCurrent(&mMixer);
    if (auto folder = UserDataFolder(); !folder.empty()) Files::SetDataFolder(folder);
    mLastFrame = SDL_GetPerformanceCounter();
    mPacer = FramePacer(Seconds(mLastFrame));
}

SdlBackend::~SdlBackend() {
    if (Audio::AudioOutput::Current() == &mMixer) Audio::AudioOutput::SetCurrent(nullptr);
}

double SdlBackend::FrameDelta() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    double delta = Seconds(now - mLastFrame);
    mLastFrame = now;
    return std::min(delta, MaxFrameDelta);
}

std::vector<InputEvent> SdlBackend::PollEvents() {
    mTranslator.SetWindowSize(mWindow.PointSize(), mWindow.PixelSize());
    std::vector<InputEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (!mTranslator.Translate(event, events)) mQuit = true;
    }
    return events;
}

void SdlBackend::Present(int targetFrameRate) {
    if (!mWindow.ok()) return;
    Color clear = Render::BuildFrame(mDrawList, mWindow.PixelSize());
    mDrawer.Draw(mDrawList, clear);
    // sleep most of the wait, then spin the last millisecond for an even pace
    double due = mPacer.Due(Seconds(SDL_GetPerformanceCounter()), targetFrameRate);
    for (double now = Seconds(SDL_GetPerformanceCounter()); now < due; now = Seconds(SDL_GetPerformanceCounter())) {
        if (due - now > 0.002) SDL_Delay(Uint32((due - now) * 1000) - 1);
    }
    mWindow.Present();
}

}  // namespace Platform::Backends::Sdl
