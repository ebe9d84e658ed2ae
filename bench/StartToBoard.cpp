// links: Player
// From the start of the player (its SDL backend made, offscreen) to the first presented frame
// that shows a played board, the way a player gets there: the splash, the main menu, a click on
// Start as soon as the menu is uncovered, the game scene and its board view loaded. The counters
// give the frames, the frame clock's time when the menu was uncovered (the splash's cover and
// uncover) and from the click to the board (the cover before the load and the board view's
// camera fit): fixed animations that no speed-up removes.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "Platform/Backends/Sdl/SdlInject.h"
#include "Platform/Base/Debug.h"
#include "Platform/Engine/Time.h"
#include "Platform/Render/SceneWalk.h"
#include "Platform/Ui/RectTransform.h"
#include "Player/Run.h"
#include "Scripts/Scenes/Games/Collections/PlateView.h"
#include "Scripts/Scenes/Games/Collections/PlibsView.h"
#include "Scripts/Scenes/Mains/MainCtlr.h"
#include "TovikTransitions/BaseTransition.h"

namespace {

using Platform::Render::FindActive;

bool Uncovered() {
    auto transition = TovikTransitions::BaseTransition::Instance();
    return transition && transition->progress() == 0;
}

void BM_ProcessStartToPlayedBoard(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto home = std::filesystem::temp_directory_path() / ("tovik-bench-board-" + std::to_string(::getpid()));
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    Platform::Debug::SetEchoToStderr(false);
    Player::PlayerOptions options;
    options.frames = 3000;  // a board that never shows ends the run
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(home);  // each start is a first start
        state.ResumeTiming();
        Platform::Backends::Sdl::SdlBackend backend("Plibs");
        bool clicked = false, shown = false;
        int frames = 0;
        double clickedAt = 0;
        Player::Run(backend, options, [&](int frame) {
            frames = frame;
            if (!clicked && Uncovered()) {
                if (auto menu = FindActive<Scenes::Mains::MainCtlr>()) {
                    auto rect = menu->startBtn->gameObject().GetComponent<Platform::Ui::RectTransform>();
                    Float2 centre = (rect->screenRect().min + rect->screenRect().max) * 0.5f;
                    Platform::Backends::Sdl::PushMouseMotion(backend.window(), centre);
                    Platform::Backends::Sdl::PushMouseButton(backend.window(), centre, true);
                    Platform::Backends::Sdl::PushMouseButton(backend.window(), centre, false);
                    clicked = true;
                    clickedAt = Platform::Time::time();
                }
            }
            auto plibs = FindActive<Scenes::Games::Collections::PlibsView>();
            shown = plibs && plibs->Data() && !plibs->gameObject().children().empty();
            if (shown) {
                state.counters["menu_uncovered_s"] = clickedAt;
                state.counters["click_to_board_s"] = Platform::Time::time() - clickedAt;
            }
            return !shown;
        });
        state.counters["frames"] = frames;
        if (!shown) {
            state.SkipWithError(clicked ? "the board never showed after the click" : "the menu never took a click");
            break;
        }
    }
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_ProcessStartToPlayedBoard)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
