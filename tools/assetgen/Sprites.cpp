#include "tools/assetgen/Sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "tools/assetgen/Canvas.h"

namespace AssetGen {

namespace {
// Seven fruit colours that stay apart for the common colour-vision deficiencies,
// each paired with a mark of its own so that shape alone tells them apart too.
const std::array<const char*, 7> FruitColours = {"#E8613C", "#F4A43A", "#2FA57A", "#F2D64B",
                                                 "#3C7FC8", "#C576B0", "#6CC3EE"};
}  // namespace

Rgba Fruit(int fruit) { return Hex(FruitColours[std::size_t(fruit)]); }

namespace {

constexpr int Cell = 128;  // pixels per cell, the sprites' pixels per unit
constexpr Vec Mid{Cell / 2.0f, Cell / 2.0f};

Sdf Rounded(Sdf shape, float radius) {
    return [=](Vec p) { return shape(p) - radius; };
}

// The fruit's mark, about `size` pixels across, centred on c.
Sdf Mark(int fruit, Vec c, float size) {
    float h = size / 2;
    switch (fruit) {
        case 0: return Heart({c.x, c.y + size * 0.05f}, size * 1.05f);
        case 1: return Circle(c, h * 0.9f);
        case 2: return Rounded(Polygon({{c.x, c.y - h * 0.85f}, {c.x + h * 0.85f, c.y + h * 0.7f},
                                        {c.x - h * 0.85f, c.y + h * 0.7f}}), h * 0.15f);
        case 3: return Rounded(Star(c, h * 1.0f, h * 0.45f, 5, 0), h * 0.06f);
        case 4: return Rounded(Polygon({{c.x, c.y - h * 0.9f}, {c.x + h * 0.75f, c.y}, {c.x, c.y + h * 0.9f},
                                        {c.x - h * 0.75f, c.y}}), h * 0.1f);
        case 5: return RoundedBox(c, {h * 0.75f, h * 0.75f}, h * 0.25f);
        default: return Subtract(Circle(c, h * 0.9f), Circle({c.x + h * 0.45f, c.y - h * 0.3f}, h * 0.75f));
    }
}

// Plib body texture: the shader shapes the body, so the texture fills the whole square.
Canvas PlibTexture(int fruit, bool awake) {
    Rgba base = Fruit(fruit);
    if (!awake) base = Mix(base, Hex("#9AA0A8"), 0.45f);
    Canvas c(Cell, Cell);
    // one flat colour to the texture's edges, so glued neighbours read as one body without seams
    c.Fill(RoundedBox(Mid, {Mid.x + 1, Mid.y + 1}, 0), base);
    // soft gloss towards the top left
    c.Shadow(Circle({40, 34}, 18), Rgba{1, 1, 1, awake ? 0.32f : 0.16f}, 30);
    Vec markAt{Mid.x, Mid.y + 4};
    c.Shadow(Offset(Mark(fruit, markAt, 50), {0, 3}), Shade(base, 0.55f), 6);
    c.Fill(Ring(Mark(fruit, markAt, 50), 2.5f), Shade(base, 0.6f));
    c.Fill(Mark(fruit, markAt, 50), Rgba{1, 1, 1, awake ? 0.96f : 0.7f});
    if (awake) {
        // two small eyes above the mark
        for (float x : {Mid.x - 14.0f, Mid.x + 14.0f}) c.Fill(Circle({x, 28}, 5), Shade(base, 0.35f));
    } else {
        for (float x : {Mid.x - 14.0f, Mid.x + 14.0f}) c.Fill(Segment({x - 5, 29}, {x + 5, 29}, 1.8f), Shade(base, 0.45f));
    }
    return c;
}

// A land cell alone, as the editor's land tool shows it.
Canvas Land(int fruit) {
    Rgba base = Fruit(fruit);
    Canvas c(Cell, Cell);
    Sdf tile = RoundedBox(Mid, {56, 56}, 20);
    c.Fill(tile, Rgba{base.r, base.g, base.b, 0.3f});
    // dashed outline: the ring masked by a rotating pattern
    Sdf ring = Ring(RoundedBox(Mid, {52, 52}, 17), 2.5f);
    c.Fill(
        [ring](Vec p) {
            float angle = std::atan2(p.y - Mid.y, p.x - Mid.x);
            float dash = std::sin(angle * 16) > -0.2f ? 0.0f : 10.0f;
            return std::max(ring(p), dash - 0.5f);
        },
        Shade(base, 0.8f));
    c.Fill(Mark(fruit, Mid, 44), Shade(base, 0.85f), 0.55f);
    return c;
}

// A land's mark alone, drawn on the middle of its cell above the land's shape; the square holds
// only the mark, so the board blends no empty pixels around it.
constexpr int MarkSquare = 56;
Canvas LandMark(int fruit) {
    Canvas c(MarkSquare, MarkSquare);
    c.Fill(Mark(fruit, {MarkSquare / 2.0f, MarkSquare / 2.0f}, 44), Shade(Fruit(fruit), 0.85f), 0.55f);
    return c;
}

Canvas Floor(bool horizontal, bool vertical) {
    bool slip = horizontal || vertical;
    Rgba base = slip ? Hex("#D8EEF8") : Hex("#F6EFE3");
    Canvas c(Cell, Cell);
    Sdf tile = RoundedBox(Mid, {61, 61}, 16);
    c.Fill(tile, VerticalGradient(Shade(base, 1.05f), Shade(base, 0.96f), 4, 124));
    c.Fill(Ring(RoundedBox(Mid, {59.5f, 59.5f}, 14.5f), 1.2f), Shade(base, 0.9f));
    if (!slip) return c;
    Rgba stroke = Hex("#8FC6E2");
    auto chevron = [&](Vec at, Vec dir) {
        Vec side{-dir.y, dir.x};
        Vec tip{at.x + dir.x * 9, at.y + dir.y * 9};
        c.Fill(Segment(tip, {at.x - dir.x * 3 + side.x * 10, at.y - dir.y * 3 + side.y * 10}, 3.2f), stroke);
        c.Fill(Segment(tip, {at.x - dir.x * 3 - side.x * 10, at.y - dir.y * 3 - side.y * 10}, 3.2f), stroke);
    };
    if (horizontal) {
        chevron({Mid.x + 30, Mid.y}, {1, 0});
        chevron({Mid.x - 30, Mid.y}, {-1, 0});
    }
    if (vertical) {
        chevron({Mid.x, Mid.y - 30}, {0, -1});
        chevron({Mid.x, Mid.y + 30}, {0, 1});
    }
    // a light glint across the ice
    c.Fill(Segment({34, 46}, {46, 34}, 2.5f), Rgba{1, 1, 1, 0.8f});
    c.Fill(Segment({82, 94}, {94, 82}, 2.5f), Rgba{1, 1, 1, 0.8f});
    return c;
}

Canvas Exit() {
    Rgba base = Hex("#3FB8A0");
    Canvas c(Cell, Cell);
    Sdf arch = [](Vec p) {
        float box = RoundedBox({Mid.x, Mid.y + 10}, {40, 42}, 6)(p);
        float top = Circle({Mid.x, Mid.y - 20}, 40)(p);
        return p.y < Mid.y - 20 ? top : std::min(box, top);
    };
    c.Shadow(Offset(arch, {0, 3}), Rgba{0, 0, 0, 0.25f}, 8);
    c.Fill(arch, VerticalGradient(Shade(base, 1.15f), Shade(base, 0.85f), 8, 110));
    Rgba white{1, 1, 1, 0.95f};
    c.Fill(Segment({Mid.x, 88}, {Mid.x, 38}, 6), white);
    c.Fill(Segment({Mid.x, 34}, {Mid.x - 18, 54}, 6), white);
    c.Fill(Segment({Mid.x, 34}, {Mid.x + 18, 54}, 6), white);
    return c;
}

// A 96-pixel square for 32-pixel slicing borders.
Canvas Sliced(Rgba fill, Rgba edge, float radius, bool shadow) {
    Canvas c(96, 96);
    Sdf body = RoundedBox({48, 46}, {44, 42}, radius);
    if (shadow) c.Shadow(RoundedBox({48, 50}, {44, 42}, radius), Rgba{0, 0, 0, 0.22f}, 6);
    c.Fill(body, edge);
    c.Fill(RoundedBox({48, 45}, {42, 40}, radius - 2), fill);
    return c;
}

Canvas Background() {
    Canvas c(270, 480);
    Sdf all = RoundedBox({135, 240}, {136, 241}, 0);
    c.Fill(all, VerticalGradient(Hex("#FFF6E9"), Hex("#E6F3EF"), 0, 480));
    // a scatter of faint dots
    for (int i = 0; i < 60; ++i) {
        float x = float((i * 97) % 270), y = float((i * 181) % 480);
        c.Fill(Circle({x, y}, float(2 + i % 4)), Rgba{1, 1, 1, 0.55f});
    }
    return c;
}

}  // namespace

bool WriteSprites(const std::string& dir) {
    bool ok = true;
    auto save = [&](const Canvas& canvas, const std::string& name) { ok = canvas.Save(dir + "/" + name + ".png") && ok; };
    for (int fruit = 0; fruit < 7; ++fruit) {
        std::string n = std::to_string(fruit);
        save(PlibTexture(fruit, true), "Plibs/Plib" + n + "Active");
        save(PlibTexture(fruit, false), "Plibs/Plib" + n + "Sleep");
        save(Land(fruit), "Lands/Land" + n);
        save(LandMark(fruit), "Lands/Mark" + n);
    }
    save(Floor(false, false), "Grounds/Floor");
    save(Floor(true, false), "Grounds/FloorHSlip");
    save(Floor(false, true), "Grounds/FloorVSlip");
    save(Floor(true, true), "Grounds/FloorSlip");
    save(Exit(), "Props/Exit");
    save(Sliced(Hex("#FFFFFF"), Hex("#D9D2C5"), 26, true), "Ui/Button");
    save(Sliced(Hex("#FFFDF8"), Hex("#E8E0D2"), 22, true), "Ui/Panel");
    save(Sliced(Hex("#E3DACB"), Hex("#D3C8B6"), 24, false), "Ui/BoardBackground");
    save(Background(), "Background");
    return ok;
}

}  // namespace AssetGen
