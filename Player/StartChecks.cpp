/*
 * Two checks made without the engine; each returns a finished message for the caller to print, or
 * none when it finds no problem.
 */
#include "Player/StartChecks.h"

#include <cstdlib>

#include <SDL.h>

#include "Platform/Backends/Sdl/WindowFit.h"
#include "Platform/Files/AssetFolder.h"

namespace Player {

std::optional<std::string> CheckDisplay() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as no choice.
    if (chosen && *chosen) return std::nullopt;
    // a failure here fails the window too, which reports it
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::nullopt;
    // SDL has a current video driver only while its video subsystem is up, so the answer is taken
    // before the quit that balances the init.
    bool windowless = Platform::Backends::Sdl::WindowlessVideo();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!windowless) return std::nullopt;
    return "plibs: no display found (no X11 or Wayland display); SDL_VIDEODRIVER=offscreen runs the game without a window";
}

std::optional<std::string> CheckAssets() {
    // A few names say what is wrong; the count says how much.
    constexpr std::size_t Named = 3;
    const auto& folder = Platform::Files::AssetFolder();
    auto missing = Platform::Files::MissingAssets(folder);
    if (missing.empty()) return std::nullopt;
    std::string names;
    for (std::size_t i = 0; i < missing.size() && i < Named; ++i) names += (i ? ", " : "") + missing[i];
    // With five files missing, three are named and the text ends in " and 2 more".
    if (missing.size() > Named) names += " and " + std::to_string(missing.size() - Named) + " more";
    return "plibs: the game's files are missing from " + folder.string() + ": " + names;
}

}  // namespace Player
