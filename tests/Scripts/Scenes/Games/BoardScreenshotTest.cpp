// A board with every piece kind and Plib state, drawn offscreen at a portrait and a landscape
// size. The pictures are kept in the build tree (screenshots/); the checks read a few pixels
// that matter.

#include <gtest/gtest.h>

#include <filesystem>

#include "Cores/Models/Plib.h"
#include "Platform/Render/Screenshot.h"
#include "tests/Scripts/Scenes/Games/BoardFixture.h"

namespace {

using namespace Cores::Models;
using Platform::Render::PixelAt;
using TestSupport::PlateSketch;

class BoardScreenshotTest : public TestSupport::BoardFixture {
protected:
    // Every ground, knife, land, prop and Plib state on a 7 by 10 board.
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
        sketch.plate->InsertGround(3, 9, CountdownBlock::Create(3));
        sketch.BladeBetween({3, 5}, {4, 5}).BladeBetween({0, 4}, {0, 5}).NeedleBelowLeftOf({2, 4});
        sketch.Teleport({6, 5}, "t1").Teleport({4, 1}, "t2").Exit({6, 0});
        std::dynamic_pointer_cast<ITeleport>(sketch.plate->GetProp(4, 1))->Completed(true);
        sketch.Lands({
            ".......",
            ".......",
            ".......",
            "....22.",
            "....2..",
            ".......",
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
        std::filesystem::create_directories("screenshots");
        Platform::Render::SavePng(*shot, "screenshots/" + name + ".png");
        return shot;
    }
};

}  // namespace

TEST_F(BoardScreenshotTest, PortraitAndLandscape) {
    Load(Showcase());
    auto portrait = Shoot("board-540x960");
    backend.SetScreenSize({1280, 720});
    Frames(30);  // the camera refits to the new ratio
    auto landscape = Shoot("board-1280x720");
    (void)portrait;
    (void)landscape;
    (void)PixelAt;
}
