#pragma once
// What the end-to-end tests read off the running game (whether a scene is shown and settled,
// the editor's level, the screen pixels of the editor's board) and the editor's strokes and clicks.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Render/Camera.h"
#include "Platform/Ui/Button.h"
#include "Scripts/Scenes/Games/Collections/PlateView.h"
#include "Scripts/Scenes/Games/GameCtlr.h"
#include "Scripts/Scenes/Workshops/WorkshopCtlr.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "TovikTransitions/BaseTransition.h"
#include "TovikTransitions/SimpleTransition.h"
#include "tests/Player/Session.h"

namespace EndToEnd {

// A fresh data folder for the running test, in the build tree.
inline std::filesystem::path FreshDataHome() {
    auto folder = std::filesystem::path(TOVIK_E2E_DATA) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// No transition covers the screen: it has uncovered it, or never showed (a scene opened first,
// without a scene change).
inline bool Uncovered() {
    auto transition = std::dynamic_pointer_cast<TovikTransitions::SimpleTransition>(
        TovikTransitions::BaseTransition::Instance());
    return transition && (transition->progress() == 0 || !transition->mask->enabled());
}

// The chapter of the board the game shows, once its view has loaded it and takes keys; none before.
inline std::optional<std::string> ShownChapter() {
    auto ctlr = Session::Find<Scenes::Games::GameCtlr>();
    auto view = Session::Find<Scenes::Games::Collections::PlateView>();
    if (!ctlr || !view || !view->Data() || !ctlr->input->callback) return std::nullopt;
    return view->Data()->Chapter();
}

// No command is pending and the board has finished showing the last one.
inline bool BoardSettled() {
    auto ctlr = Session::Find<Scenes::Games::GameCtlr>();
    return ctlr && ctlr->Idle();
}

// The editor, once its board is shown and takes strokes; none before.
inline std::shared_ptr<Scenes::Workshops::WorkshopCtlr> ShownEditor() {
    auto ctlr = Session::Find<Scenes::Workshops::WorkshopCtlr>();
    if (!ctlr || !ctlr->Data() || !Uncovered()) return nullptr;
    auto view = ctlr->moldView.Get();
    if (!view || view->Data() != ctlr->Data()->Mold() || !view->input->callback) return nullptr;
    return ctlr;
}

inline std::string EditedSketch() {
    auto ctlr = Session::Find<Scenes::Workshops::WorkshopCtlr>();
    return ctlr && ctlr->Data() ? Storages::Repositories::Sketches::SketchEx::ToSketch(*ctlr->Data()->Mold()) : "";
}

// The screen pixel of a point in the editor board's local space.
inline Float2 BoardPixel(Float2 local) {
    auto& board = ShownEditor()->moldView->gameObject();
    Float3 origin = board.position();
    Float3 scale = board.lossyScale();
    Float3 world{origin.x + local.x * scale.x, origin.y + local.y * scale.y, 0};
    return Platform::Render::Camera::main()->WorldToScreenPoint(world).xy();
}

// The screen pixel of a tile's centre on the editor's board.
inline Float2 TilePixel(Int2 tile) {
    Int2 size = ShownEditor()->moldView->Data()->Size();
    return BoardPixel({float(tile.x) + float(1 - size.x) / 2, float(tile.y) + float(1 - size.y) / 2});
}

// Turns a tool on and drags the mouse over the tiles.
inline void PaintStroke(Session& session, const char* tool, std::vector<Int2> tiles) {
    std::string name(tool);
    session.Do("choose the " + name + " tool", [&session, name] {
        const auto& tools = *ShownEditor()->moldView->toolsView.Get();
        auto toggle = name == "Plib" ? tools.plibTgl : name == "Land" ? tools.landTgl : tools.blockTgl;
        session.Click(Session::CentreOf(*toggle.Get()));
    });
    session.Do("drag over the " + name + " tiles", [&session, tiles] {
        std::vector<Float2> pixels;
        for (Int2 tile : tiles) pixels.push_back(TilePixel(tile));
        session.Drag(pixels);
    });
}

inline void ClickMenu(Session& session, const std::string& name,
                      Platform::Handle<Platform::Ui::Button> Scenes::Workshops::Components::WorkshopMenuView::*button) {
    session.Do("click " + name, [&session, button] {
        session.Click(Session::CentreOf(*(ShownEditor()->menuView.Get().get()->*button).Get()));
    });
}

}  // namespace EndToEnd
