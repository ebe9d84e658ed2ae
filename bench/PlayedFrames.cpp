// links: Player
// The real game on the SDL backend, in whatever video driver the environment names (offscreen,
// or a display): the process's CPU share while it idles on the main menu and on a board with
// nothing moving, then the intervals between the frames of 600 frames of left and right swipes on
// a typical 8 x 12 board (a swipe as soon as the last one has settled) and how many of those
// frames were drawn (the others showed what the window showed); then 600 more with a sprite
// drifting over the board as well, so that every frame is drawn.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "Platform/Backends/Sdl/SdlInject.h"
#include "Platform/Base/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Files/AssetFolder.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/SceneWalk.h"
#include "Platform/Ui/RectTransform.h"
#include "Player/Run.h"
#include "Scripts/App.h"
#include "Scripts/Scenes/Games/GameCtlr.h"
#include "Scripts/Scenes/Mains/MainCtlr.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "TovikTransitions/BaseTransition.h"
#include "TovikTransitions/SimpleTransition.h"

namespace {

using namespace Cores::Models;
using Clock = std::chrono::steady_clock;
namespace Sdl = Platform::Backends::Sdl;

constexpr int MovingFrames = 600;

// Every row a pair of glued Plibs on horizontal slip floor, a land at the far side.
std::string TypicalBoardSketch() {
    auto plate = Plate::Empty(8, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 8; ++x) plate->InsertGround(x, y, Floor::HSlip());
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 2; ++x) plate->InsertPlib(x, y, Plib::Normal(EFruit(y % 7)));
        plate->InsertLand(7 - y % 3, y, Land::Normal(EFruit((y + 3) % 7)));
    }
    return Storages::Repositories::Sketches::SketchEx::ToSketch(*plate);
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);  // every thread of the process
    auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int Threads() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
    return 0;
}

bool Uncovered() {
    auto transition = std::dynamic_pointer_cast<TovikTransitions::SimpleTransition>(
        TovikTransitions::BaseTransition::Instance());
    return transition && (transition->progress() == 0 || !transition->mask->enabled());
}

std::shared_ptr<Scenes::Games::GameCtlr> GameCtlr() { return Platform::Render::FindActive<Scenes::Games::GameCtlr>(); }

bool Settled() {
    auto ctlr = GameCtlr();
    return ctlr && ctlr->Idle() && ctlr->input->callback && Uncovered();
}

// One step of the run, tried once a frame until it says it is done.
using Step = std::function<bool()>;

// Moves its object a little every frame.
class Drifter : public Platform::Component {
protected:
    void Update() override {
        auto& at = gameObject().localPosition;
        at.x = at.x > 3 ? -3 : at.x + 0.05f;
    }
};

// The frames of a stretch of play: the intervals between them, and how many were drawn.
struct Frames {
    std::vector<double> intervals;
    int drawn = 0;

    void Report(benchmark::State& state, const std::string& name) {
        std::sort(intervals.begin(), intervals.end());
        double sum = 0;
        for (double interval : intervals) sum += interval;
        state.counters[name + "_mean_ms"] = 1000 * sum / double(intervals.size());
        state.counters[name + "_p99_ms"] = 1000 * intervals[intervals.size() * 99 / 100];
        state.counters[name + "_max_ms"] = 1000 * intervals.back();
        state.counters[name + "_drawn"] = drawn;
    }
};

// Swipes left and right, each as soon as the board has settled, for 600 frames.
Step Swipe(const Sdl::SdlBackend& backend, Frames& frames) {
    auto last = std::make_shared<Clock::time_point>();
    auto right = std::make_shared<bool>(true);
    return [=, &backend, &frames] {
        auto now = Clock::now();
        if (*last != Clock::time_point{}) frames.intervals.push_back(std::chrono::duration<double>(now - *last).count());
        else frames.drawn = -backend.framesDrawn();
        *last = now;
        if (Settled()) {
            Sdl::PushKey(*right ? "d" : "a", true);
            Sdl::PushKey(*right ? "d" : "a", false);
            *right = !*right;
        }
        if (frames.intervals.size() < MovingFrames) return false;
        frames.drawn += backend.framesDrawn();
        return true;
    };
}

// The CPU share of the process while idle seconds pass, as a percentage of one core.
Step MeasureIdle(double seconds, double& percent) {
    auto start = std::make_shared<std::pair<Clock::time_point, double>>();
    return [=, &percent] {
        if (start->first == Clock::time_point{}) *start = {Clock::now(), CpuSeconds()};
        double wall = std::chrono::duration<double>(Clock::now() - start->first).count();
        if (wall < seconds) return false;
        percent = 100 * (CpuSeconds() - start->second) / wall;
        return true;
    };
}

// Waits a second, for what a scene starts with (sounds, first uploads) to pass.
Step Settle() {
    auto frames = std::make_shared<int>(0);
    return [frames] { return ++*frames > 120; };
}

void BM_PlayedGameIdleAndMoving(benchmark::State& state) {
    Platform::Debug::SetEchoToStderr(false);
    auto home = std::filesystem::temp_directory_path() / ("tovik-bench-played-" + std::to_string(::getpid()));
    auto stories = home / "Tovik" / "Plibs" / "Stories" / "bench";
    std::filesystem::create_directories(stories);
    std::ofstream(stories / "board.txt") << TypicalBoardSketch();
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    double seconds = double(state.range(0));

    double menuIdle = 0, boardIdle = 0;
    int threads = 0;
    Frames swiping, drifting;
    bool failed = true;
    for (auto _ : state) {
        Sdl::SdlBackend backend("Plibs");
        if (!backend.ok()) break;
        std::vector<Step> steps{
            [] { return Platform::Render::FindActive<Scenes::Mains::MainCtlr>() && Uncovered(); },
            Settle(),
            MeasureIdle(seconds, menuIdle),
            [&threads, &backend] {
                threads = Threads();
                App::Instance()->SetGameArchive({"bench", {"board"}});
                auto start = Platform::Render::FindActive<Scenes::Mains::MainCtlr>()->startBtn.Get();
                const auto& area = start->gameObject().GetComponent<Platform::Ui::RectTransform>()->screenRect();
                Float2 centre = (area.min + area.max) / 2;
                Sdl::PushMouseMotion(backend.window(), centre);
                Sdl::PushMouseButton(backend.window(), centre, true);
                Sdl::PushMouseButton(backend.window(), centre, false);
                return true;
            },
            Settled,
            Settle(),
            MeasureIdle(seconds, boardIdle),
            Swipe(backend, swiping),
            [] {
                auto drifter = Platform::GameObject::Create("Drifter");
                auto sprite = drifter->AddComponent<Platform::Render::SpriteRenderer>();
                sprite->sprite = Platform::Render::Sprite::Load(Platform::Files::AssetPath("Sprites/Grounds/Block.png"), 128);
                sprite->sortingOrder = 100;
                drifter->AddComponent<Drifter>();
                return true;
            },
            Swipe(backend, drifting),
        };
        std::size_t next = 0;
        Player::Run(backend, {}, [&](int frame) {
            while (next < steps.size() && steps[next]()) ++next;
            return next < steps.size() && frame < 120 * (4 * int(seconds) + 60);
        });
        failed = next < steps.size();
    }
    std::filesystem::remove_all(home);
    if (failed) return state.SkipWithError("The run did not reach its last step.");

    state.counters["menu_idle_cpu_%"] = menuIdle;
    state.counters["board_idle_cpu_%"] = boardIdle;
    state.counters["threads"] = threads;
    swiping.Report(state, "swiping");
    drifting.Report(state, "drifting");
}
BENCHMARK(BM_PlayedGameIdleAndMoving)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
