/*
 * Checks the arguments from left to right and stops at the first wrong one, leaving the reason in
 * error. The scene names come from FirstScenes, which serves the check, the error text and the
 * help alike, so the three agree.
 */
#include "Player/PlayerOptions.h"

#include <algorithm>
#include <charconv>

#include "Assets/Scenes/Scenes.h"

namespace Player {

namespace {

// "Splash, Main, Workshop"
std::string FirstSceneList() {
    std::string list;
    for (auto scene : Assets::Scenes::FirstScenes) list += (list.empty() ? "" : ", ") + std::string(scene);
    return list;
}

}  // namespace

std::string Help() {
    return std::string(Usage) +
           "\n"
           "Starts the game: the splash, then the main menu.\n"
           "  --scene NAME  opens a scene first: " +
           FirstSceneList() +
           " (the editor)\n"
           "  --frames N    stops after N frames\n"
           "  -h, --help    prints this\n"
           "Exit status: 0 once the window is closed (or N frames have run), 1 when the game cannot\n"
           "start, 2 for a wrong command line. SDL_VIDEODRIVER=offscreen runs it without a window.\n";
}

std::optional<PlayerOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    PlayerOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--help" || option == "-h") {
            options.help = true;
            // Parsing goes on after the help option, so a wrong argument behind it is still an
            // error.
            continue;
        }
        if (option != "--scene" && option != "--frames") {
            error = "unknown option: " + option;
            return std::nullopt;
        }
        // Checked before the index moves on, so the read below stays inside the list.
        if (i + 1 == args.size()) {
            error = option + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken as the value whatever it looks like: "--scene --help" looks
        // for a scene named "--help" and fails.
        const std::string& value = args[++i];
        if (option == "--scene") {
            if (std::find(Assets::Scenes::FirstScenes.begin(), Assets::Scenes::FirstScenes.end(), value) ==
                Assets::Scenes::FirstScenes.end()) {
                error = "--scene " + value + ": not a scene that can be opened first (" + FirstSceneList() + ")";
                return std::nullopt;
            }
            options.scene = value;
            continue;
        }
        int frames = 0;
        auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), frames);
        // from_chars stops at the first character that does not fit, so "12x" fails on end; a
        // number too large for int sets failure, and "0" and "-5" fail the last test.
        if (failure != std::errc() || end != value.data() + value.size() || frames <= 0) {
            error = "--frames needs a positive number, not " + value;
            return std::nullopt;
        }
        options.frames = frames;
    }
    return options;
}

}  // namespace Player
