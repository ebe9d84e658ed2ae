#include "tools/assetgen/WorkshopSprites.h"

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Sprites.h"

namespace AssetGen {

namespace {

constexpr int Size = 128;
constexpr Vec Mid{Size / 2.0f, Size / 2.0f};
const Rgba White{1, 1, 1, 1};

// Tool icons where the piece's own sprite would not read as one: a patch of floor, a blade
// across the icon, a Plib's rounded body (its sprite is the square texture the body shader shapes).
// The block, land and teleport tools show their pieces' sprites.

Canvas ToolFloor() {
    Canvas c(Size, Size);
    Rgba base = Hex("#F6EFE3");
    for (int i = 0; i < 4; ++i) {
        Vec at{Mid.x + (i % 2 == 0 ? -23.0f : 23.0f), Mid.y + (i < 2 ? -23.0f : 23.0f)};
        Sdf tile = RoundedBox(at, {21, 21}, 7);
        c.Shadow(Offset(tile, {0, 2}), Rgba{0, 0, 0, 0.22f}, 5);
        c.Fill(tile, Shade(base, 0.86f));
        c.Fill(RoundedBox({at.x, at.y - 1}, {19, 19}, 6),
               VerticalGradient(Shade(base, 1.04f), Shade(base, 0.97f), at.y - 20, at.y + 20));
    }
    return c;
}

Canvas ToolKnife() {
    Canvas c(Size, Size);
    // a blade lying across the icon, corner to corner
    Vec a{22, 106}, b{106, 22};
    Vec along{(b.x - a.x) / 120, (b.y - a.y) / 120};
    Vec side{-along.y * 14, along.x * 14};
    Sdf blade = Polygon({{a.x - along.x * 8, a.y - along.y * 8},
                         {a.x + along.x * 22 + side.x, a.y + along.y * 22 + side.y},
                         {b.x - along.x * 22 + side.x, b.y - along.y * 22 + side.y},
                         {b.x + along.x * 8, b.y + along.y * 8},
                         {b.x - along.x * 22 - side.x, b.y - along.y * 22 - side.y},
                         {a.x + along.x * 22 - side.x, a.y + along.y * 22 - side.y}});
    c.Shadow(Offset(blade, {0, 3}), Rgba{0, 0, 0, 0.35f}, 6);
    c.Fill(blade, VerticalGradient(Hex("#F4F7FA"), Hex("#8E9AA8"), 24, 104));
    c.Fill(Segment({a.x + along.x * 14, a.y + along.y * 14}, {b.x - along.x * 14, b.y - along.y * 14}, 1.4f),
           Hex("#6F7B89"));
    c.Fill(Circle(Mid, 7), Hex("#C4503E"));
    return c;
}

Canvas ToolPlib() {
    Canvas c(Size, Size);
    Rgba base = Fruit(0);
    Sdf body = RoundedBox(Mid, {44, 44}, 22);
    c.Shadow(Offset(body, {0, 4}), Rgba{0, 0, 0, 0.3f}, 7);
    c.Fill(body, VerticalGradient(Shade(base, 1.1f), Shade(base, 0.92f), 20, 108));
    c.Shadow(Circle({46, 42}, 12), Rgba{1, 1, 1, 0.35f}, 20);
    c.Fill(Heart({Mid.x, Mid.y + 10}, 34), Rgba{1, 1, 1, 0.95f});
    for (float x : {Mid.x - 13, Mid.x + 13}) c.Fill(Circle({x, 44}, 5), Shade(base, 0.35f));
    return c;
}

// Menu glyphs: white, drawn on the buttons' colours.

Canvas MenuPlay() {
    Canvas c(Size, Size);
    Sdf triangle = Polygon({{44, 30}, {98, 64}, {44, 98}});
    c.Fill([triangle](Vec p) { return triangle(p) - 6; }, White);
    return c;
}

Canvas MenuCopy() {
    Canvas c(Size, Size);
    Sdf back = RoundedBox({54, 54}, {24, 28}, 7);
    Sdf front = RoundedBox({74, 76}, {24, 28}, 7);
    c.Fill(Subtract(Ring(back, 5), RoundedBox({74, 76}, {34, 38}, 12)), White);
    c.Fill(Ring(front, 5), White);
    c.Fill(Segment({64, 70}, {84, 70}, 3.5f), White);
    c.Fill(Segment({64, 84}, {80, 84}, 3.5f), White);
    return c;
}

Canvas MenuPaste() {
    Canvas c(Size, Size);
    Sdf board = RoundedBox({64, 70}, {30, 36}, 8);
    c.Fill(Subtract(Ring(board, 5), RoundedBox({64, 34}, {20, 12}, 5)), White);
    c.Fill(RoundedBox({64, 36}, {15, 9}, 4), White);
    for (float y : {66.0f, 80.0f, 94.0f}) c.Fill(Segment({50, y}, {y == 94.0f ? 68.0f : 78.0f, y}, 3.5f), White);
    return c;
}

Canvas MenuReset() {
    Canvas c(Size, Size);
    // an arc almost all the way round, open at the top right, with its arrowhead there
    Sdf arc = Subtract(Ring(Circle(Mid, 30), 6), Polygon({Mid, {Mid.x + 10, 0}, {Size, 0}, {Size, Mid.y - 10}}));
    c.Fill(arc, White);
    Vec tip{Mid.x + 30, Mid.y - 8};
    Sdf head = Polygon({{tip.x - 17, tip.y - 6}, {tip.x + 17, tip.y - 6}, {tip.x, tip.y + 14}});
    c.Fill([head](Vec p) { return head(p) - 2; }, White);
    return c;
}

Canvas MenuLoad() {
    Canvas c(Size, Size);
    // an open folder
    Sdf back = Union({RoundedBox({48, 40}, {16, 8}, 4), RoundedBox({64, 66}, {38, 28}, 6)});
    c.Fill(back, White);
    Sdf lid = Polygon({{34, 60}, {110, 60}, {96, 98}, {20, 98}});
    c.Fill([lid](Vec p) { return lid(p) - 2; }, Rgba{0, 0, 0, 0.28f});
    c.Fill(Subtract([lid](Vec p) { return lid(p) - 2; }, Offset(lid, {0, 0})), White);
    c.Fill(lid, Rgba{1, 1, 1, 0.82f});
    return c;
}

Canvas MenuSave() {
    Canvas c(Size, Size);
    // a disk with a shutter and a label
    Sdf body = Polygon({{28, 26}, {88, 26}, {102, 40}, {102, 102}, {28, 102}});
    Sdf rounded = [body](Vec p) { return body(p) - 4; };
    Sdf shutter = RoundedBox({62, 38}, {20, 10}, 2);
    Sdf label = RoundedBox({65, 80}, {24, 15}, 4);
    c.Fill(Subtract(Subtract(rounded, shutter), label), White);
    c.Fill(RoundedBox({72, 38}, {4, 6}, 1), White);
    return c;
}

// The Plib panel's sleep toggle: a crescent moon and two small z's.
Canvas Sleep() {
    Canvas c(Size, Size);
    Rgba moon = Hex("#6F6A9E");
    Sdf crescent = Subtract(Circle({58, 70}, 34), Circle({76, 56}, 28));
    c.Shadow(Offset(crescent, {0, 3}), Rgba{0, 0, 0, 0.2f}, 6);
    c.Fill(crescent, VerticalGradient(Shade(moon, 1.25f), moon, 36, 104));
    auto zed = [&](Vec at, float s) {
        c.Fill(Segment({at.x - s, at.y - s}, {at.x + s, at.y - s}, 2.8f), moon);
        c.Fill(Segment({at.x + s, at.y - s}, {at.x - s, at.y + s}, 2.8f), moon);
        c.Fill(Segment({at.x - s, at.y + s}, {at.x + s, at.y + s}, 2.8f), moon);
    };
    zed({94, 30}, 9);
    zed({110, 56}, 6);
    return c;
}

// The highlight of the cell under the pointer on the editor's board (one cell, 128 pixels).
Canvas Indicator() {
    Canvas c(Size, Size);
    c.Fill(RoundedBox(Mid, {60, 60}, 18), Rgba{1, 1, 1, 0.28f});
    c.Fill(Ring(RoundedBox(Mid, {56, 56}, 15), 4), Rgba{1, 1, 1, 0.95f});
    return c;
}

// The ring around the chosen tool or fruit: 96 pixels for 32-pixel slicing borders.
Canvas Selected() {
    Canvas c(96, 96);
    c.Fill(Ring(RoundedBox({48, 48}, {42, 42}, 24), 4), White);
    return c;
}

// A resize handle: a pill with two arrows pointing away from each other, along x (the left
// and right handles) or along y (the up and down handles).
Canvas Handle(bool vertical) {
    Canvas c(Size, Size);
    Rgba base = Hex("#4E416B");
    // a point at a distance along the handle's axis and across it from the middle
    auto at = [vertical](float along, float across) {
        return vertical ? Vec{Mid.x + across, Mid.y + along} : Vec{Mid.x + along, Mid.y + across};
    };
    Vec half = vertical ? Vec{28, 46} : Vec{46, 28};
    Sdf pill = RoundedBox(Mid, half, 28);
    c.Shadow(Offset(pill, {0, 3}), Rgba{0, 0, 0, 0.3f}, 6);
    c.Fill(pill, VerticalGradient(Shade(base, 1.2f), base, Mid.y - half.y, Mid.y + half.y));
    for (float dir : {-1.0f, 1.0f}) {
        c.Fill(Polygon({at(dir * 34, 0), at(dir * 18, -14), at(dir * 18, 14)}), White);
    }
    c.Fill(Segment(at(-20, 0), at(20, 0), 3.5f), White);
    return c;
}

}  // namespace

bool WriteWorkshopSprites(const std::string& dir) {
    bool ok = true;
    auto save = [&](const Canvas& canvas, const std::string& name) {
        ok = canvas.Save(dir + "/Workshops/" + name + ".png") && ok;
    };
    save(ToolFloor(), "ToolFloor");
    save(ToolKnife(), "ToolKnife");
    save(ToolPlib(), "ToolPlib");
    save(MenuPlay(), "MenuPlay");
    save(MenuCopy(), "MenuCopy");
    save(MenuPaste(), "MenuPaste");
    save(MenuReset(), "MenuReset");
    save(MenuLoad(), "MenuLoad");
    save(MenuSave(), "MenuSave");
    save(Sleep(), "Sleep");
    save(Indicator(), "Indicator");
    save(Selected(), "Selected");
    save(Handle(false), "Handle");
    save(Handle(true), "HandleVertical");
    return ok;
}

}  // namespace AssetGen
