#pragma once
// The editor scene "Workshop" on the headless engine, opened as the player opens it, with
// pointer strokes, handle drags and clicks injected at the screen pixels of board cells and
// controls.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/InputEvent.h"
#include "Platform/Render/Camera.h"
#include "Platform/Ui/RectTransform.h"
#include "Scripts/Scenes/Games/Collections/GapsView.h"
#include "Scripts/Scenes/Games/Collections/GroundsView.h"
#include "Scripts/Scenes/Workshops/Components/MoldView.h"
#include "Scripts/Scenes/Workshops/Components/ToolsView.h"
#include "Scripts/Scenes/Workshops/Components/WorkshopMenuView.h"
#include "Scripts/Scenes/Workshops/WorkshopCtlr.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "tests/Scripts/GameScenesFixture.h"

namespace TestSupport {

class WorkshopSceneFixture : public GameScenesFixture {
protected:
    using EType = Platform::InputEvent::EType;

    // Starts the editor scene at the screen size and waits until its board takes strokes.
    void Open(Int2 screen = {540, 960}) {
        backend.SetScreenSize(screen);
        StartScene("Workshop");
        ASSERT_TRUE(FramesUntil([&] { return Ctlr() && Shown(); }, 300)) << "the board is never shown";
        Frames(2);  // the board's frame follows the camera's last step
    }

    // The next run of the program, on the same data folder.
    void Rerun() {
        Restart();
        Assets::Scenes::RegisterScenes();
    }

    std::shared_ptr<Scenes::Workshops::WorkshopCtlr> Ctlr() const {
        auto found = Live<Scenes::Workshops::WorkshopCtlr>();
        return found.empty() ? nullptr : found.front();
    }
    // The open scene's parts; they throw (failing the test) when the scene is not open.
    std::shared_ptr<Scenes::Workshops::WorkshopCtlr> OpenCtlr() const {
        auto ctlr = Ctlr();
        if (!ctlr) throw std::logic_error("The editor scene is not open.");
        return ctlr;
    }
    std::shared_ptr<Scenes::Workshops::Components::MoldView> View() const {
        auto view = OpenCtlr()->moldView.Get();
        if (!view) throw std::logic_error("The editor has no board view.");
        return view;
    }
    std::shared_ptr<Scenes::Workshops::Components::ToolsView> Tools() const {
        return Live<Scenes::Workshops::Components::ToolsView>().front();
    }
    std::shared_ptr<Scenes::Workshops::Components::WorkshopMenuView> Menu() const { return OpenCtlr()->menuView.Get(); }
    std::shared_ptr<Scenes::Workshops::Models::IMold> Mold() const {
        auto data = OpenCtlr()->Data();
        if (!data) throw std::logic_error("The editor has no Workshop yet.");
        return data->Mold();
    }
    std::string Sketch() const { return Storages::Repositories::Sketches::SketchEx::ToSketch(*Mold()); }

    // The board view shows the Workshop's current Mold and takes strokes.
    bool Shown() const {
        auto ctlr = Ctlr();
        if (!ctlr || !ctlr->Data()) return false;
        auto view = ctlr->moldView.Get();
        return view && view->Data() == ctlr->Data()->Mold() && view->input->callback &&
               view->resizeHandles->callback;
    }
    // Runs frames until the board view has been unloaded and loaded with the current Mold.
    void AwaitReload() {
        ASSERT_TRUE(FramesUntil([&] { return !Shown(); }, 5)) << "no reload started";
        ASSERT_TRUE(FramesUntil([&] { return Shown(); }, 300)) << "the reload never ends";
        Frames(2);
    }

    // The screen pixel of a point in the board's local space.
    Float2 PixelOf(Float2 local) const {
        auto& board = View()->gameObject();
        Float3 scale = board.lossyScale();
        Float3 origin = board.position();
        Float3 world{origin.x + local.x * scale.x, origin.y + local.y * scale.y, 0};
        auto* camera = Platform::Render::Camera::main();
        return camera ? camera->WorldToScreenPoint(world).xy() : Float2{};
    }
    // The screen pixel of a tile's centre.
    Float2 TilePixel(Int2 tile) const { return PixelOf(Layer(View()->groundsView)->TilePos2Local(Float2(tile))); }
    // The screen pixel of a gap-grid point.
    Float2 GapPixel(Int2 gap) const { return PixelOf(Layer(View()->gapsView)->GapPos2Local(Float2(gap))); }
    // One of the board view's layer views; it throws when the view has none.
    template <typename TLayer> static std::shared_ptr<TLayer> Layer(const Platform::Handle<TLayer>& handle) {
        auto layer = handle.Get();
        if (!layer) throw std::logic_error("The board view lacks a layer view.");
        return layer;
    }
    // The screen centre of a UI element.
    static Float2 CentreOf(const Platform::Component& element) {
        auto rect = element.gameObject().GetComponent<Platform::Ui::RectTransform>();
        if (!rect) return {};
        return (rect->screenRect().min + rect->screenRect().max) / 2;
    }

    void Pointer(EType type, Float2 pixel, int id = -1) { backend.Inject({type, {}, false, pixel, id}); }
    // A press at the first pixel, a move to each further one and the release at the last, a
    // frame each.
    void Stroke(const std::vector<Float2>& pixels, int id = -1) {
        Pointer(EType::PointerDown, pixels.front(), id);
        Frames(1);
        for (std::size_t i = 1; i < pixels.size(); ++i) {
            Pointer(EType::PointerMove, pixels[i], id);
            Frames(1);
        }
        Pointer(EType::PointerUp, pixels.back(), id);
        Frames(1);
    }
    // A stroke through the centres of the tiles.
    void TileStroke(const std::vector<Int2>& tiles) {
        std::vector<Float2> pixels;
        for (Int2 tile : tiles) pixels.push_back(TilePixel(tile));
        Stroke(pixels);
    }
    void Click(const Platform::Component& element) {
        Float2 at = CentreOf(element);
        Pointer(EType::PointerDown, at);
        Pointer(EType::PointerUp, at);
        Frames(1);
    }
    // Turns the palette's tool on (a click on its button).
    void Choose(const Platform::Handle<Scenes::Workshops::Components::ToggleCtlr>& tool) { Click(*tool.Get()); }
    // A drag of the handle by the offset in board-local units, released where it ends.
    void DragHandle(const Platform::Handle<Scenes::Workshops::Components::ResizeHandle>& handle, Float2 offset) {
        Float2 from = handle->gameObject().localPosition.xy();
        Float2 start = PixelOf(from);
        Float2 end = PixelOf(from + offset);
        Pointer(EType::PointerDown, start);
        Frames(1);
        Pointer(EType::PointerMove, (start + end) / 2);
        Frames(1);
        Pointer(EType::PointerMove, end);
        Frames(1);
        Pointer(EType::PointerUp, end);
        Frames(1);
    }

    // The messages logged since the last call.
    std::vector<std::string> Logged() {
        auto messages = log.Messages();
        log.Clear();
        return messages;
    }
};

}  // namespace TestSupport
