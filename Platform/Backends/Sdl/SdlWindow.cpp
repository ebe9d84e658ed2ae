/*
 * Opens the window and picks its renderer: an accelerated one where that spares the CPU, otherwise
 * SDL's software renderer. A failed step is logged, and the other methods check the window or
 * renderer pointer before using it, so they can be called even when opening failed. The clipboard
 * and data folder functions call SDL directly and share no state with the window.
 */
#include "Platform/Backends/Sdl/SdlWindow.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <SDL.h>
#include <SDL_opengl.h>

#include "Platform/Backends/Sdl/WindowFit.h"
#include "Platform/Base/Debug.h"

namespace Platform::Backends::Sdl {

namespace {

// The name of the OpenGL implementation the renderer draws with; empty when it draws with none.
std::string GlRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // The prefix covers SDL's "opengl", "opengles" and "opengles2" renderers; glGetString also
    // needs a current context.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strncmp(info.name, "opengl", 6) != 0 ||
        !SDL_GL_GetCurrentContext()) {
        return {};
    }
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    // Looked up at run time, so this call needs no link to a GL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    std::string name(glRenderer);
    // The list is lower case, so the name has to be too: "Software Rasterizer" matches the last
    // entry. An empty name matches none, which keeps a renderer that doesn't use OpenGL.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    constexpr std::array<std::string_view, 4> Rasterisers{"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    return std::ranges::any_of(Rasterisers, [&](std::string_view r) { return name.find(r) != std::string::npos; });
}

SdlWindow::SdlWindow(const std::string& title, Int2 size) {
    // With both hints at 0 SDL makes no mouse events from touch and no touch events from the
    // mouse, so one press arrives once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(std::string("Cannot start video: ") + SDL_GetError());
        return;
    }
    mWindow = OpenFittedWindow(title.c_str(), size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!mWindow) {
        Debug::LogError(std::string("Cannot open the window: ") + SDL_GetError());
        return;
    }
    // Without a display (the offscreen driver) there is no GPU to ask for; its GL stand-in
    // would only load (and leak inside) a GL library. An OpenGL that rasterises on the CPU costs
    // a core's worth of threads where SDL's own software renderer costs a fraction of one.
    bool offscreen = SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
    if (!offscreen) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED);
    if (std::string gl = mRenderer ? GlRenderer(mRenderer) : ""; IsSoftwareRasteriser(gl)) {
        Debug::Log("Drawing with SDL's software renderer, as OpenGL here is " + gl);
        // The old renderer has to go first, as SDL allows a window only one at a time.
        SDL_DestroyRenderer(mRenderer);
        mRenderer = nullptr;
    }
    if (!mRenderer) {
        // else SDL would show the software renderer's pixels through an accelerated renderer of its own
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!mRenderer) Debug::LogError(std::string("Cannot create a renderer: ") + SDL_GetError());
    else SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    FitToFrame(mWindow, size);
}

SdlWindow::~SdlWindow() {
    // The renderer goes before the window it draws to, and both before the video subsystem.
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mWindow) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Int2 SdlWindow::PixelSize() const {
    // Without a renderer the zeros become 1x1, so callers can divide by the size.
    int w = 0, h = 0;
    if (mRenderer) SDL_GetRendererOutputSize(mRenderer, &w, &h);
    return {std::max(1, w), std::max(1, h)};
}

Int2 SdlWindow::PointSize() const {
    int w = 0, h = 0;
    if (mWindow) SDL_GetWindowSize(mWindow, &w, &h);
    return {std::max(1, w), std::max(1, h)};
}

void SdlWindow::Present() {
    if (mRenderer) SDL_RenderPresent(mRenderer);
}

std::shared_ptr<Render::Texture> SdlWindow::ReadPixels() const {
    if (!mRenderer) return nullptr;
    Int2 size = PixelSize();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface && SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0)
        return std::make_shared<Render::Texture>(surface);
    Debug::LogError(std::string("Cannot read the window's pixels: ") + SDL_GetError());
    // There is a surface here only when reading the pixels failed; when creating it failed there
    // is nothing to free.
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
}

std::string GetClipboardText() {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL allocated the text, so SDL_free releases it, once it is copied.
    SDL_free(text);
    return out;
}

void SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Debug::LogWarning(std::string("Clipboard: ") + SDL_GetError());
}

std::filesystem::path UserDataFolder() {
    // SDL creates the folder if needed and returns a string the caller must free; an empty path
    // tells the caller it failed.
    char* path = SDL_GetPrefPath("Tovik", "Plibs");
    if (!path) {
        Debug::LogError(std::string("No data folder: ") + SDL_GetError());
        return {};
    }
    std::filesystem::path out = path;
    SDL_free(path);
    return out;
}

}  // namespace Platform::Backends::Sdl
