#pragma once
// The game's backend: the SDL window and renderer, real keyboard, mouse and touch, SDL_mixer
// sound, the system clipboard and SDL's per-user data folder (made the engine's data folder). Each
// frame it builds the frame's draw list, draws it with SDL_RenderGeometry when it would change what
// the window shows (or the window lost its pixels), and sleeps to the target frame rate.

#include "Platform/Backends/Sdl/SdlEvents.h"
#include "Platform/Backends/Sdl/SdlMixer.h"
#include "Platform/Backends/Sdl/SdlWindow.h"
#include "Platform/Engine/Backend.h"
#include "Platform/Engine/FramePacer.h"
#include "Platform/Render/DrawListRenderer.h"
#include "Platform/Render/ShownFrame.h"

namespace Platform::Backends::Sdl {

class SdlBackend : public Backend {
public:
    explicit SdlBackend(const std::string& title);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool ok() const { return mWindow.ok(); }
    // The window was closed.
    bool quitRequested() const { return mQuit; }

    double FrameDelta() override;
    std::vector<InputEvent> PollEvents() override;
    Int2 ScreenSize() override { return mWindow.PixelSize(); }
    void Present(int targetFrameRate) override;
    std::string GetClipboardText() override { return Sdl::GetClipboardText(); }
    void SetClipboardText(const std::string& text) override { Sdl::SetClipboardText(text); }

    const Render::DrawList& drawList() const { return mDrawList; }
    // Frames drawn and presented so far (a frame like the one shown is not).
    int framesDrawn() const { return mFramesDrawn; }
    const SdlWindow& window() const { return mWindow; }

private:
    SdlWindow mWindow;
    SdlMixer mMixer;
    SdlEventTranslator mTranslator;
    Render::DrawListRenderer mDrawer;
    Render::DrawList mDrawList;
    Render::ShownFrame mShown;
    double mLastFrame = 0;  // on the pacer's clock
    FramePacer mPacer{0};
    int mFramesDrawn = 0;
    bool mQuit = false;
};

}  // namespace Platform::Backends::Sdl
