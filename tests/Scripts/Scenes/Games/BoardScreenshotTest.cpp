// A board with every piece kind and Plib state, drawn offscreen at a portrait and a landscape
// size. The pictures are kept in the build tree (screenshots/); the checks read a few pixels
// that matter.

#include <gtest/gtest.h>


#include "Cores/Models/Plib.h"
#include "Platform/Render/Screenshot.h"
#include "tests/Scripts/Scenes/Games/BoardFixture.h"
#include "tests/Support/Artefacts.h"

namespace {

using namespace Cores::Models;
using Platform::Render::PixelAt;
using TestSupport::PlateSketch;

class BoardScreenshotTest : public TestSupport::BoardFixture {
protected:
    // Every ground, knife, land, prop and Plib state on a 7 by 10 board; the lands show joined
    // shapes, with a notch, beside lands of other fruits.
    std::shared_ptr<IPlate> Showcase() {
        PlateSketch sketch({
            "##...-.",
            "#....|.",
            "..#..+.",
            ".......",
            ".......",
            ".......",
            "......#",
            "###..##",
            "#.#....",
            "###....",
        });
        sketch.plate->InsertGround(3, 7, CountdownBlock::Create(3));
        sketch.BladeBetween({3, 5}, {4, 5}).BladeBetween({0, 4}, {0, 5}).NeedleBelowLeftOf({2, 4});
        sketch.Teleport({6, 5}, "t1").Teleport({4, 1}, "t2").Exit({6, 0});
        std::dynamic_pointer_cast<ITeleport>(sketch.plate->GetProp(4, 1))->Completed(true);
        sketch.Lands({
            ".......",
            ".......",
            ".......",
            "....22.",
            "..1126.",
            "...1.55",
            ".......",
            ".......",
            ".......",
            "....33.",
        });
        sketch.Plibs({
            "...A...",
            ".B.....",
            ".......",
            "CC..CC.",
            "CC..C..",
            "..D.E..",
            "abcde..",
            "...FG..",
            ".......",
            "....DD.",
        });
        for (Int2 cell : {Int2{4, 0}, Int2{5, 0}}) sketch.plate->GetPlib(cell.x, cell.y)->State(IPlib::EState::Paired);
        for (Int2 cell : {Int2{4, 6}, Int2{5, 6}, Int2{4, 5}})
            sketch.plate->GetPlib(cell.x, cell.y)->State(IPlib::EState::Paired);
        return sketch.Recorded();
    }

    std::shared_ptr<Platform::Render::Texture> Shoot(const std::string& name) {
        Frames(2);
        auto shot = backend.Screenshot();
        Platform::Render::SavePng(*shot, TestSupport::ArtefactPath(name + ".png"));
        return shot;
    }

    // The pixel at a point of a cell, given from the cell's centre in cells.
    SDL_Color At(const Platform::Render::Texture& shot, Int2 cell, Float2 offset = {}) const {
        Float2 local = PlibsLayer()->TilePos2Local(Float2(cell) + offset);
        Float3 screen = camera->WorldToScreenPoint({local.x, local.y, 0});
        return PixelAt(shot, int(screen.x), shot.height() - 1 - int(screen.y));
    }
    static bool Near(SDL_Color pixel, Color expected) {
        auto close = [](Uint8 value, float channel) { return std::abs(int(value) - int(std::lround(channel * 255))) <= 3; };
        return close(pixel.r, expected.r) && close(pixel.g, expected.g) && close(pixel.b, expected.b);
    }
    static std::string Text(SDL_Color c) {
        return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
    }

    // Glued sides are closed, unglued ones leave the floor showing, and each state has its rim.
    void CheckLooks(const Platform::Render::Texture& shot) {
        auto plibView = ViewOf(plate->GetPlib(0, 6));
        const auto& styles = plibView->plibStyles;
        SDL_Color glued = At(shot, {0, 6}, {0.5f, 0});
        SDL_Color inside = At(shot, {0, 6}, {0.3f, -0.3f});
        EXPECT_TRUE(Near(glued, {inside.r / 255.0f, inside.g / 255.0f, inside.b / 255.0f, 1}))
            << "the glued side between (0, 6) and (1, 6) is body: " << Text(glued) << " vs " << Text(inside);
        SDL_Color apart = At(shot, {0, 3}, {0.5f, 0});
        EXPECT_FALSE(Near(apart, {inside.r / 255.0f, inside.g / 255.0f, inside.b / 255.0f, 1}));
        EXPECT_FALSE(Near(apart, plibView->sleepColor)) << "a gap between unglued Plibs: " << Text(apart);
        // the rim on a free side, a little inside the cell's edge
        Float2 rim{-0.5f + 0.07f + 0.02f, 0};
        EXPECT_TRUE(Near(At(shot, {4, 0}, rim), styles[3].pairedColor)) << Text(At(shot, {4, 0}, rim));
        EXPECT_TRUE(Near(At(shot, {3, 9}, rim), plibView->activeColor)) << Text(At(shot, {3, 9}, rim));
        EXPECT_TRUE(Near(At(shot, {0, 3}, rim), plibView->sleepColor)) << Text(At(shot, {0, 3}, rim));
    }

    std::shared_ptr<IPlate> plate;
};

}  // namespace

TEST_F(BoardScreenshotTest, PortraitAndLandscape) {
    plate = Showcase();
    Load(plate);
    CheckLooks(*Shoot("board-540x960"));
    backend.SetScreenSize({1280, 720});
    Frames(30);  // the camera refits to the new ratio
    CheckLooks(*Shoot("board-1280x720"));
}
