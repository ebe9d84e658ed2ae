#include "Platform/Backends/Sdl/WindowFit.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include <SDL.h>

namespace Platform::Backends::Sdl {

DesktopArea FitWindow(const DesktopArea& usable, Int2 fullSize, const FrameBorders& frame) {
    Int2 framing{frame.left + frame.right, frame.top + frame.bottom};
    Int2 room{std::max(1, usable.size.x - framing.x), std::max(1, usable.size.y - framing.y)};
    Int2 size = fullSize;
    // the side the room limits decides the scale; 64-bit products, as desktops may be large
    if (std::int64_t(room.x) * fullSize.y >= std::int64_t(room.y) * fullSize.x) {
        size.y = std::min(fullSize.y, room.y);
        size.x = int(std::int64_t(size.y) * fullSize.x / fullSize.y);
    } else {
        size.x = std::min(fullSize.x, room.x);
        size.y = int(std::int64_t(size.x) * fullSize.y / fullSize.x);
    }
    size = {std::max(1, size.x), std::max(1, size.y)};
    Int2 position = usable.position + (usable.size - size - framing) / 2 + Int2{frame.left, frame.top};
    return {position, size};
}

bool WindowlessVideo() {
    const char* current = SDL_GetCurrentVideoDriver();
    std::string_view driver = current ? current : "";
    return driver == "offscreen" || driver == "dummy";
}

namespace {

// The first display's usable area; none under a windowless driver, whose display is made up.
std::optional<DesktopArea> UsableArea() {
    SDL_Rect usable;
    if (WindowlessVideo() || SDL_GetDisplayUsableBounds(0, &usable) != 0) return std::nullopt;
    return DesktopArea{{usable.x, usable.y}, {usable.w, usable.h}};
}

}  // namespace

SDL_Window* OpenFittedWindow(const char* title, Int2 fullSize, std::uint32_t flags) {
    auto usable = UsableArea();
    if (!usable) return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fullSize.x, fullSize.y, flags);
    DesktopArea area = FitWindow(*usable, fullSize);
    return SDL_CreateWindow(title, area.position.x, area.position.y, area.size.x, area.size.y, flags);
}

void FitToFrame(SDL_Window* window, Int2 fullSize) {
    auto usable = UsableArea();
    if (!usable) return;
    // An X11 window manager's frame is known once the window's first events are in; they stay
    // queued for the game.
    SDL_PumpEvents();
    FrameBorders frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
        !(frame.top || frame.left || frame.bottom || frame.right)) {
        return;
    }
    DesktopArea area = FitWindow(*usable, fullSize, frame);
    SDL_SetWindowSize(window, area.size.x, area.size.y);
    SDL_SetWindowPosition(window, area.position.x, area.position.y);
}

}  // namespace Platform::Backends::Sdl
