// The game's player: checks that the game can start, opens the first scene on the SDL backend and
// runs frames until the window closes (or the given number of frames has run).

#include <iostream>
#include <string>
#include <vector>

#include "Platform/Backends/Sdl/SdlBackend.h"
#include "Player/PlayerOptions.h"
#include "Player/Run.h"
#include "Player/StartChecks.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = Player::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "plibs: " << error << "\n" << Player::Usage << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << Player::Help();
        return 0;
    }
    for (auto check : {Player::CheckAssets, Player::CheckDisplay}) {
        if (auto problem = check()) {
            std::cerr << *problem << "\n";
            return 1;
        }
    }

    Platform::Backends::Sdl::SdlBackend backend("Plibs");
    if (!backend.ok()) return 1;
    return Player::Run(backend, *options);
}
