#pragma once
// The player's command line: plibs [--scene NAME] [--frames N] [--help]

#include <optional>
#include <string>
#include <vector>

namespace Player {

struct PlayerOptions {
    // The scene opened first.
    std::string scene = "Splash";
    // Stop after this many frames; none: run until the window closes.
    std::optional<int> frames;
    // --help or -h: print Help() and start nothing.
    bool help = false;
};

constexpr const char* Usage = "usage: plibs [--scene NAME] [--frames N] [--help]";

// The usage, the options and the scenes --scene opens.
std::string Help();

// None, with the reason in error, for an unknown option, a missing value, a scene that cannot be
// opened first or a frame count that is not a positive number.
std::optional<PlayerOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace Player
