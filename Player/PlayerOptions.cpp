#include "Player/PlayerOptions.h"

#include <charconv>

namespace Player {

std::optional<PlayerOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    PlayerOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option != "--scene" && option != "--frames") {
            error = "unknown option: " + option;
            return std::nullopt;
        }
        if (i + 1 == args.size()) {
            error = option + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (option == "--scene") {
            options.scene = value;
            continue;
        }
        int frames = 0;
        auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), frames);
        if (failure != std::errc() || end != value.data() + value.size() || frames <= 0) {
            error = "--frames needs a positive number, not " + value;
            return std::nullopt;
        }
        options.frames = frames;
    }
    return options;
}

}  // namespace Player
