// links: Scripts
// The editor scene "Workshop" on the headless engine: one painted cell (the Plib tool's handler,
// the Mold and the layer views it updates), a 32 x 32 board grown and shrunk by a column, and a
// 64 x 64 level pasted until its board view takes strokes again. The clock steps a whole second
// a frame while a paste loads, so its pauses and tweens end at once: what is timed is the work
// and the few frames (each drawing the board) that carry it.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Assets/Scenes/Scenes.h"
#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Base/Debug.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Files/DataFolder.h"
#include "Platform/Render/SceneWalk.h"
#include "Scripts/App.h"
#include "Scripts/Scenes/Workshops/Components/MoldView.h"
#include "Scripts/Scenes/Workshops/Components/WorkshopMenuView.h"
#include "Scripts/Scenes/Workshops/WorkshopCtlr.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "TovikTransitions/SceneChanger.h"

namespace {

using namespace Cores::Models;
using Scenes::Workshops::WorkshopCtlr;

constexpr double Frame120 = 1.0 / 120;

// Glued pairs of Plibs on every other row, a land of their fruit at the row's end, blocks
// scattered between: about a quarter of the tiles hold a Plib.
std::string LevelSketch(int side) {
    auto plate = Plate::Blank(side, side);
    for (int y = 0; y < side; y += 2) {
        auto fruit = EFruit((y / 2) % 7);
        for (int x = 0; x + 1 < side - 2; x += 4)
            for (int dx : {0, 1}) plate->InsertPlib(x + dx, y, Plib::Normal(fruit));
        plate->InsertLand(side - 1, y, Land::Normal(fruit));
        if (y + 1 < side) plate->InsertGround((y * 5) % side, y + 1, Block::Create());
    }
    return Storages::Repositories::Sketches::SketchEx::ToSketch(*plate);
}

// The editor's controller, looked up once a visit: a walk of the scene would cost more than
// some of what is measured.
std::weak_ptr<WorkshopCtlr> sCtlr;

std::shared_ptr<WorkshopCtlr> Ctlr() {
    if (auto ctlr = sCtlr.lock()) return ctlr;
    std::shared_ptr<WorkshopCtlr> found;
    Platform::Render::WalkActiveComponents([&](Platform::Component& component) {
        if (auto* ctlr = dynamic_cast<WorkshopCtlr*>(&component))
            found = std::static_pointer_cast<WorkshopCtlr>(ctlr->shared_from_this());
    });
    sCtlr = found;
    return found;
}

// The board view shows the Workshop's Mold and takes strokes.
bool Shown() {
    auto ctlr = Ctlr();
    if (!ctlr || !ctlr->Data()) return false;
    auto view = ctlr->moldView.Get();
    return view && view->Data() == ctlr->Data()->Mold() && view->input->callback && view->resizeHandles->callback;
}

// The frames run.
int FramesUntil(const std::function<bool()>& done, int frames) {
    int frame = 0;
    for (; frame < frames && !done(); ++frame) Platform::Engine::Frame();
    return frame;
}

// The editor opened on a level, in a data folder of its own; closed with the object.
class Editor {
public:
    explicit Editor(const std::string& sketch) {
        Platform::Debug::SetEchoToStderr(false);
        std::filesystem::create_directories(mFolder);
        Platform::Files::SetDataFolder(mFolder);
        backend.SetScreenSize({540, 960});
        backend.SetFrameDelta(Frame120);
        Platform::Engine::Start(backend);
        Assets::Scenes::RegisterScenes();
        Platform::SceneManager::LoadSceneAsync("Main");
        Platform::Engine::Frame();
        App::Instance()->SetWorkshopArchive({"bench", "board", sketch});
        Platform::Forget(TovikTransitions::SceneChanger::LoadScene("Workshop"));
        FramesUntil(Shown, 1200);
        Settle();
    }
    ~Editor() {
        Platform::Engine::Shutdown();
        std::filesystem::remove_all(mFolder);
    }
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    bool open() const { return Shown(); }
    Scenes::Workshops::Components::MoldView& view() const { return *Ctlr()->moldView.Get(); }
    // Runs the tweens and highlights started so far to their ends.
    void Settle() { FramesUntil([] { return false; }, 60); }

    Platform::Headless::HeadlessBackend backend;

private:
    std::filesystem::path mFolder =
        std::filesystem::temp_directory_path() / ("tovik-bench-workshop-" + std::to_string(::getpid()));
};

// Strokes across an 8 x 12 board, a cell an iteration: rows of Plibs painted, then erased again
// by strokes that start on them.
void BM_WorkshopPaintCell(benchmark::State& state) {
    constexpr Int2 Size{8, 12};
    Editor editor(Storages::Repositories::Sketches::SketchEx::ToSketch(*Plate::Blank(Size.x, Size.y)));
    if (!editor.open()) return state.SkipWithError("The editor did not open.");
    auto& view = editor.view();
    using Scenes::Workshops::Models::EToolType;
    int cell = 0;
    for (auto _ : state) {
        Int2 pos{cell % Size.x, (cell / Size.x) % Size.y};
        view.TogglePlacement(EToolType::Plib, pos, true);
        if (pos.x == Size.x - 1) {
            view.TogglePlacement(EToolType::Plib, pos, false);
            state.PauseTiming();
            editor.Settle();
            state.ResumeTiming();
        }
        ++cell;
    }
}
BENCHMARK(BM_WorkshopPaintCell)->Unit(benchmark::kMicrosecond)->Iterations(960);

// A column added on the right of a 32 x 32 board, then taken away again, an iteration each;
// the refit's tweens run untimed.
void BM_WorkshopResize32(benchmark::State& state) {
    Editor editor(LevelSketch(32));
    if (!editor.open()) return state.SkipWithError("The editor did not open.");
    auto mold = Ctlr()->Data()->Mold();
    bool grow = true;
    for (auto _ : state) {
        mold->Resize({0, 0, grow ? 1 : -1, 0});
        grow = !grow;
        state.PauseTiming();
        editor.Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WorkshopResize32)->Unit(benchmark::kMillisecond)->Iterations(40);

// Paste of a 64 x 64 level with about 1,000 Plibs over a 5 x 5 one: read, the small board
// unloaded and the new one built. The 5 x 5 board comes back untimed.
void BM_WorkshopPaste64(benchmark::State& state) {
    const std::string blank = Storages::Repositories::Sketches::SketchEx::ToSketch(*Plate::Blank(5, 5));
    const std::string level = LevelSketch(64);
    Editor editor(blank);
    if (!editor.open()) return state.SkipWithError("The editor did not open.");
    editor.backend.SetFrameDelta(1.0);
    auto paste = [&editor](const std::string& text) {
        editor.backend.SetClipboardText(text);
        Ctlr()->menuView->callback->OnPasteClick();
        return FramesUntil([] { return !Shown(); }, 10) + FramesUntil(Shown, 100);
    };
    for (auto _ : state) {
        state.counters["frames"] = paste(level);
        state.PauseTiming();
        if (!Shown() || Ctlr()->Data()->Mold()->Size() != Int2{64, 64})
            state.SkipWithError("The pasted level was never shown.");
        paste(blank);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WorkshopPaste64)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
