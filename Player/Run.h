#pragma once
// The player's frame loop, shared by the game executable and the end-to-end tests.

#include <functional>

#include "Platform/Backends/Sdl/SdlBackend.h"
#include "Player/PlayerOptions.h"

namespace Player {

// Called after each frame with the number of frames run so far; returning false ends the run.
using FrameHook = std::function<bool(int frames)>;

// Registers every scene, starts the engine on the backend, opens options.scene and runs frames
// until the window is closed, options.frames have run or the hook says stop; then shuts the
// engine down. Returns the exit status: 0; 1 when the first scene's builder failed (at once);
// 2 when the first scene is not registered.
int Run(Platform::Backends::Sdl::SdlBackend& backend, const PlayerOptions& options, const FrameHook& hook = {});

}  // namespace Player
