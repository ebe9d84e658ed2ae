// links: Platform
// A busy frame (1,000 sprites and 100 text labels) and a typical board frame (an 8 x 10 board
// with its pieces and a menu of ten labelled buttons), built into a draw list and drawn
// through SDL's software renderer (on a surface, and by the offscreen SDL backend).

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Backends/Sdl/SdlBackend.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Files/AssetFolder.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/DrawListRenderer.h"
#include "Platform/Render/FrameDraw.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"

namespace {

using namespace Platform;

// Portrait, 9 to 16; the camera sizes below are half heights, so the visible width is 2 * size *
// 540 / 960.
constexpr Int2 Screen{540, 960};

// 40 x 25 cells of floors, blocks and Plibs, with a number on every tenth cell.
void BuildScene() {
    auto camera = GameObject::Create("Camera")->AddComponent<Render::Camera>();
    // Shows 42 units of height, enough for the rows at -20 to 19. The width is 23.625 units, so
    // the centres of the outer columns, at -12 and 12, fall just outside the view.
    camera->orthographicSize = 21;
    std::vector<std::shared_ptr<Render::Sprite>> sprites;
    for (const char* name : {"Grounds/Floor", "Grounds/Block", "Plibs/Plib0Active", "Plibs/Plib3Sleep",
                             "Plibs/Plib5Active", "Lands/Land2", "Props/Teleport"}) {
        sprites.push_back(Render::Sprite::Load(Files::AssetPath(std::string("Sprites/") + name + ".png"), 128));
    }
    for (int i = 0; i < 1000; ++i) {
        auto object = GameObject::Create("Cell");
        // Fills rows of 25 from the bottom left. Cell 37 is column 12 of row 1, at (0, -19); the
        // integer division gives the row.
        object->localPosition = {float(i % 25) - 12, float(i / 25) - 20, 0};
        auto renderer = object->AddComponent<Render::SpriteRenderer>();
        // Cycles of 7 sprites and 3 sorting orders share no factor, so all 21 pairings occur and
        // neighbours in a row differ in both.
        renderer->sprite = sprites[std::size_t(i % 7)];
        renderer->sortingOrder = i % 3;
        if (i % 10 == 0) {
            auto label = GameObject::Create("Label", object.get())->AddComponent<Render::TextMesh>();
            // Cells 0, 10, ... 990 get the labels 1 to 100.
            label->text = std::to_string(i / 10 + 1);
            // Above the cells' orders of 0 to 2, so no sprite covers a number.
            label->sortingOrder = 5;
        }
    }
}

std::shared_ptr<Render::Sprite> Load(const char* name, Render::SpriteBorder border = {}) {
    return Render::Sprite::Load(Files::AssetPath(std::string("Sprites/") + name + ".png"), 128, border);
}

// Floors under the whole board, blocks, Plibs and lands on some cells, knives between some,
// a sliced board background, and ten buttons with labels on a canvas.
void BuildBoardScene() {
    auto camera = GameObject::Create("Camera")->AddComponent<Render::Camera>();
    // Shows 17 units of height and 9.5625 of width, so the background of 8.6 by 10.6 fits with a
    // margin.
    camera->orthographicSize = 8.5f;
    auto background = GameObject::Create("Background")->AddComponent<Render::SpriteRenderer>();
    background->sprite = Load("Ui/BoardBackground", {32, 32, 32, 32});  // 9-slice
    background->drawMode = Render::SpriteRenderer::EDrawMode::Sliced;
    background->size = {8.6f, 10.6f};
    // Below the floors' order of 0, so the background stays behind the board.
    background->sortingOrder = -1;
    auto floor = Load("Grounds/Floor"), block = Load("Grounds/Block"), plib = Load("Plibs/Plib4Active");
    auto land = Load("Lands/Land4"), blade = Load("Knives/BladeH");
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 8; ++x) {
            auto add = [&](const std::shared_ptr<Render::Sprite>& sprite, int order, Float2 offset = {}) {
                auto object = GameObject::Create("Piece");
                // Centres the 8 by 10 board on the origin: x runs from -3.5 to 3.5 and y from -4.5
                // to 4.5.
                object->localPosition = {float(x) - 3.5f + offset.x, float(y) - 4.5f + offset.y, 0};
                auto renderer = object->AddComponent<Render::SpriteRenderer>();
                renderer->sprite = sprite;
                renderer->sortingOrder = order;
                // Returned so that a caller can adjust the piece further, as the blade does with
                // its size.
                return renderer;
            };
            add(floor, 0);
            // A fixed pattern instead of random numbers, so every run draws the same board. As 3
            // and 10 share no factor, each column of ten cells holds each kind once: 8 blocks, 16
            // lands, 24 Plibs and 8 blades in all, with kinds 7 to 9 leaving 24 bare floors. Cell
            // (1, 2) gives 13 % 10 = 3, a Plib.
            int kind = (x * 7 + y * 3) % 10;
            if (kind == 0) add(block, 1);
            if (kind == 1 || kind == 2) add(land, 1);
            if (kind >= 3 && kind <= 5) add(plib, 2);
            // Half a cell up puts the blade on the border with the cell above.
            if (kind == 6) add(blade, 3, {0, 0.5f})->size = {1, 0.25f};
        }
    }
    auto canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Ui::Canvas>();
    canvas->AddComponent<Ui::RectTransform>();
    auto button = Load("Ui/Button", {32, 32, 32, 32});
    for (int i = 0; i < 10; ++i) {
        auto object = GameObject::Create("Button", canvas.get());
        auto rect = object->AddComponent<Ui::RectTransform>();
        // Equal anchors pin the button to a point, so sizeDelta is its full size. The first five
        // form a row near the bottom, the rest one near the top: button 7 sits at (0.5, 0.95).
        rect->anchorMin = rect->anchorMax = {0.1f + 0.2f * float(i % 5), i < 5 ? 0.05f : 0.95f};
        rect->sizeDelta = {90, 60};
        auto image = object->AddComponent<Ui::Image>();
        image->sprite = button;
        image->type = Ui::Image::EType::Sliced;
        auto label = GameObject::Create("Label", object.get());
        label->AddComponent<Ui::RectTransform>()->Stretch();
        auto text = label->AddComponent<Ui::Text>();
        text->text = "Undo";
        text->color = {0.2f, 0.2f, 0.25f, 1};
    }
}

// Owns the backend and the engine's run for one benchmark. The destructor's body runs before the
// members are destroyed, so the engine shuts down while its backend still exists.
template <typename TBackend> struct Session {
    TBackend backend;
    template <typename... Args>
    explicit Session(void (*build)(), Args&&... args) : backend(std::forward<Args>(args)...) {
        Engine::Start(backend);
        build();
        // One frame before timing, so work done just once in the first frame stays out of the
        // measurement.
        Engine::Frame();
    }
    ~Session() { Engine::Shutdown(); }
};

// Indexed by the benchmark argument: 0 is the busy scene, 1 the board.
void (*const Scenes[])() = {BuildScene, BuildBoardScene};

void BM_BuildDrawList(benchmark::State& state) {
    Session<Headless::HeadlessBackend> session(Scenes[state.range(0)]);
    // Kept outside the loop, so one list object is refilled by all iterations, as it would be from
    // frame to frame.
    Render::DrawList list;
    for (auto _ : state) {
        Render::BuildFrame(list, Screen);
        benchmark::DoNotOptimize(list.indices().data());
    }
    // Taken from the last build; no engine frame runs in the loop, so the scene does not change
    // between builds.
    state.counters["batches"] = double(list.batches().size());
}
BENCHMARK(BM_BuildDrawList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrame(benchmark::State& state) {
    Session<Headless::HeadlessBackend> session(Scenes[state.range(0)]);
    // Set after the session's own first frame, so it applies from the first timed frame on.
    session.backend.SetScreenSize(Screen);
    for (auto _ : state) Engine::Frame();
}
BENCHMARK(BM_HeadlessFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BuildAndRasterizeOnSurface(benchmark::State& state) {
    Session<Headless::HeadlessBackend> session(Scenes[state.range(0)]);
    // a window's pixel layout (as the screenshots use): textures are uploaded in it
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Screen.x, Screen.y, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner scope destroys the drawer before the renderer it draws with.
        Render::DrawListRenderer drawer(renderer);
        Render::DrawList list;
        for (auto _ : state) {
            // Building returns the clear colour that drawing needs, so both steps are timed
            // together.
            Color clear = Render::BuildFrame(list, Screen);
            drawer.Draw(list, clear);
        }
    }
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_BuildAndRasterizeOnSurface)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SdlBackendFrameOffscreen(benchmark::State& state) {
    // The final 0 keeps a value already in the environment, so another driver can be chosen from
    // outside. Both variables must be set before the session starts SDL.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    Session<Backends::Sdl::SdlBackend> session(Scenes[state.range(0)], "Plibs");
    for (auto _ : state) Engine::Frame();  // no target frame rate: unpaced
}
BENCHMARK(BM_SdlBackendFrameOffscreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
