#pragma once
// The game window and its renderer: resizable, portrait 540 x 960 by default or smaller to fit
// the display (WindowFit.h), high-DPI aware. Touch is not reported as mouse. Works with
// SDL_VIDEODRIVER=offscreen. The renderer is SDL's accelerated one, or its software one without
// a display or where OpenGL only rasterises on the CPU.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Math.h"
#include "Platform/Render/Texture.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Platform::Backends::Sdl {

class SdlWindow {
public:
    // Null-object on failure: check ok(); the reason is logged.
    explicit SdlWindow(const std::string& title, Int2 size = {540, 960});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool ok() const { return mRenderer != nullptr; }
    SDL_Window* window() const { return mWindow; }
    SDL_Renderer* renderer() const { return mRenderer; }
    // Drawable size in pixels; never zero on either side.
    Int2 PixelSize() const;
    // Window size in SDL's mouse coordinates; never zero on either side.
    Int2 PointSize() const;
    void Present();
    // The drawable's pixels as they stand (after Present they are the frame just shown on a
    // software renderer, as under the offscreen driver); null with a log line when they cannot be read.
    std::shared_ptr<Render::Texture> ReadPixels() const;

private:
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
};

// Whether an OpenGL renderer string (GL_RENDERER) names a rasteriser that runs on the CPU.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// The system clipboard's text; empty when it holds none.
std::string GetClipboardText();
void SetClipboardText(const std::string& text);
// SDL's per-user data folder for this game (created when missing); empty when unavailable.
std::filesystem::path UserDataFolder();

}  // namespace Platform::Backends::Sdl
