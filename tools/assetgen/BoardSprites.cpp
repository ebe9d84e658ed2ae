#include "tools/assetgen/Sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "Assets/Scenes/Placements.h"
#include "tools/assetgen/Canvas.h"

namespace AssetGen {

namespace {

constexpr int Cell = 128;

// Which of a block's sides and corners hold blocks.
struct Around {
    bool up, right, down, left, ur, dr, dl, ul;
};

// The wall shape inside one cell (image coordinates, y down): `side` pixels from every side
// without a block, `bottom` from a bottom without one; a corner between two open sides is
// rounded by `radius`, and a corner between two blocked sides whose diagonal is open is notched
// as far as the open sides beside it.
Sdf WallShape(const Around& a, float side, float bottom, float radius) {
    const float W = Cell, H = Cell;
    return [=](Vec p) {
        float d = -1e6f;
        if (!a.left) d = std::max(d, side - p.x);
        if (!a.right) d = std::max(d, p.x - (W - side));
        if (!a.up) d = std::max(d, side - p.y);
        if (!a.down) d = std::max(d, p.y - (H - bottom));
        // outer corners
        struct Corner {
            bool open;
            float cx, cy, ex, ey;  // the rounding's centre, and which way is outwards
        };
        const Corner outer[4] = {{!a.up && !a.left, side + radius, side + radius, -1, -1},
                                 {!a.up && !a.right, W - side - radius, side + radius, 1, -1},
                                 {!a.down && !a.right, W - side - radius, H - bottom - radius, 1, 1},
                                 {!a.down && !a.left, side + radius, H - bottom - radius, -1, 1}};
        for (const Corner& c : outer) {
            if (!c.open) continue;
            float dx = (p.x - c.cx) * c.ex, dy = (p.y - c.cy) * c.ey;
            if (dx > 0 && dy > 0) d = std::max(d, std::sqrt(dx * dx + dy * dy) - radius);
        }
        // inner corners: the open diagonal cell bites a notch out of the corner
        struct Notch {
            bool open;
            float x, y, ax, ay;  // the cell's corner and the notch's extents
        };
        const Notch inner[4] = {{a.up && a.left && !a.ul, 0, 0, side, side},
                                {a.up && a.right && !a.ur, W, 0, side, side},
                                {a.down && a.right && !a.dr, W, H, side, bottom},
                                {a.down && a.left && !a.dl, 0, H, side, bottom}};
        for (const Notch& n : inner) {
            if (!n.open) continue;
            float ux = n.ax - std::abs(p.x - n.x), uy = n.ay - std::abs(p.y - n.y);
            d = std::max(d, std::min(ux, uy));
        }
        return d;
    };
}

constexpr float WallGap = 3;     // to a cell without a block
constexpr float WallRim = 5;     // the dark rim around the face
constexpr float WallDepth = 9;   // the front below an open bottom
constexpr float WallRadius = 16;

// A block of the wall: a dark body with a light face above its front; faces of neighbouring
// blocks run into each other without a seam.
Canvas WallTile(const Around& a, Rgba base) {
    Canvas c(Cell, Cell);
    c.Fill(WallShape(a, WallGap, WallGap, WallRadius), Shade(base, 0.7f));
    Sdf face = WallShape(a, WallGap + WallRim, WallGap + WallRim + WallDepth, WallRadius - WallRim);
    Rgba top = Shade(base, 1.12f);
    // a lit band along an open top edge only, so faces stay flat where blocks meet
    Paint paint = [=](Vec p) {
        if (a.up) return top;
        float t = std::clamp((p.y - (WallGap + WallRim)) / 10.0f, 0.0f, 1.0f);
        return Mix(Shade(base, 1.3f), top, t);
    };
    c.Fill(face, paint);
    return c;
}

Around FromKey(Assets::Scenes::JoinTileKey key) {
    auto side = [&](int bit) { return (key.sides & bit) != 0; };
    auto corner = [&](int bit) { return (key.corners & bit) != 0; };
    return {side(1), side(2), side(4), side(8), corner(1), corner(2), corner(4), corner(8)};
}

// The 47 tiles of a joining atlas, each drawn for its neighbourhood.
Canvas JoinAtlas(const std::function<Canvas(const Around&)>& tile) {
    using namespace Assets::Scenes;
    int rows = (JoinTileCount + JoinTileColumns - 1) / JoinTileColumns;
    Canvas atlas(JoinTileColumns * JoinTileSlot, rows * JoinTileSlot);
    auto keys = JoinTileKeys();
    int pad = (JoinTileSlot - Cell) / 2;
    for (int i = 0; i < JoinTileCount; ++i) {
        Canvas drawn = tile(FromKey(keys[std::size_t(i)]));
        atlas.Paste(drawn, (i % JoinTileColumns) * JoinTileSlot + pad, (i / JoinTileColumns) * JoinTileSlot + pad, pad);
    }
    return atlas;
}

// A land's outline runs this far inside the cell's open sides, dashed six times along every
// cell side with a dash centred on each of its corners, so the dashes of neighbouring cells run
// on without a break.
constexpr float LandLine = Cell / 12.0f;
constexpr float DashPeriod = Cell / 6.0f;
constexpr float DashHalf = DashPeriod * 0.28f;
constexpr float LandLineHalfWidth = 2.5f;
constexpr float LandLineRadius = 16;
constexpr float LandGap = LandLine - 4;  // the fill reaches a little past the outline

// Where along the outline the pixel lies: x on horizontal runs, y on vertical ones. A rounded
// corner continues each run on its half as if the corner were square, so both meet in the
// middle of a dash.
float AlongOutline(const Around& a, const Sdf& outline, Vec p) {
    const float W = Cell, H = Cell, r = LandLineRadius, c0 = LandLine + r;
    struct Corner {
        bool open;
        float cx, cy, ex, ey;
    };
    const Corner outer[4] = {{!a.up && !a.left, c0, c0, -1, -1},
                             {!a.up && !a.right, W - c0, c0, 1, -1},
                             {!a.down && !a.right, W - c0, H - c0, 1, 1},
                             {!a.down && !a.left, c0, H - c0, -1, 1}};
    for (const Corner& c : outer) {
        float dx = (p.x - c.cx) * c.ex, dy = (p.y - c.cy) * c.ey;
        if (!c.open || dx <= 0 || dy <= 0) continue;
        float t = std::atan2(dx, dy) / (Pi / 4);  // 0 where the horizontal run ends, 2 at the vertical one
        return t < 1 ? c.cx + c.ex * r * t : c.cy + c.ey * r * (2 - t);
    }
    float gx = outline({p.x + 1, p.y}) - outline({p.x - 1, p.y});
    float gy = outline({p.x, p.y + 1}) - outline({p.x, p.y - 1});
    return std::abs(gy) >= std::abs(gx) ? p.x : p.y;
}

// A land cell of the joined shape in white and grey, tinted by its fruit's colour on the board: a
// translucent fill and a dashed outline around the cells of the same fruit.
Canvas LandTile(const Around& a) {
    Canvas c(Cell, Cell);
    c.Fill(WallShape(a, LandGap, LandGap, LandLineRadius + LandLine - LandGap), Rgba{1, 1, 1, 0.3f});
    Sdf outline = WallShape(a, LandLine, LandLine, LandLineRadius);
    c.Fill(
        [a, outline](Vec p) {
            float ring = std::abs(outline(p)) - LandLineHalfWidth;
            if (ring > 1) return ring;
            float along = std::remainder(AlongOutline(a, outline, p) - LandLine, DashPeriod);
            return std::max(ring, std::abs(along) - DashHalf);
        },
        Rgba{0.8f, 0.8f, 0.8f, 1});
    return c;
}

// A warm stone block with a dial of dots: the count lives in the level, not on screen.
Canvas CountdownBlock() {
    Rgba base = Hex("#A0826A");
    Canvas c = WallTile({}, base);
    Vec centre{Cell / 2.0f, (WallGap + WallRim + Cell - WallGap - WallRim - WallDepth) / 2};
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * Pi / 4;
        c.Fill(Circle({centre.x + 28 * std::sin(a), centre.y - 28 * std::cos(a)}, 5.5f), Shade(base, 0.72f));
    }
    c.Fill(Ring(Circle(centre, 13), 3), Shade(base, 0.72f));
    return c;
}

// A double-edged steel blade lying across the middle of a square cell, dark-edged so it reads on
// light floors and on Plibs alike.
Canvas BladeHorizontal() {
    Canvas c(Cell, Cell);
    const float y = Cell / 2.0f;
    Sdf blade = Polygon({{2, y}, {22, y - 14}, {106, y - 14}, {126, y}, {106, y + 14}, {22, y + 14}});
    c.Shadow(Offset(blade, {0, 3}), Rgba{0, 0, 0, 0.35f}, 6);
    c.Fill(blade, Hex("#4A5462"));
    Sdf inner = Polygon({{8, y}, {24, y - 10}, {104, y - 10}, {120, y}, {104, y + 10}, {24, y + 10}});
    c.Fill(inner, [y](Vec p) { return Mix(Hex("#FFFFFF"), Hex("#A9B4C2"), std::clamp((p.y - (y - 10)) / 20, 0.0f, 1.0f)); });
    c.Fill(Segment({18, y}, {110, y}, 1.2f), Hex("#6D7886"));
    c.Fill(Circle({Cell / 2.0f, y}, 7), Hex("#4A5462"));
    c.Fill(Circle({Cell / 2.0f, y}, 5), Hex("#D2553F"));
    return c;
}

// A four-pointed steel spike on a corner of the gap grid.
Canvas Needle() {
    Canvas c(64, 64);
    Sdf star = Star({32, 32}, 30, 10, 4, Pi / 4);
    c.Shadow(Offset(star, {0, 3}), Rgba{0, 0, 0, 0.4f}, 6);
    c.Fill(star, Hex("#4A5462"));
    Sdf inner = Star({32, 32}, 25, 7, 4, Pi / 4);
    c.Fill(inner, [](Vec p) { return Mix(Hex("#FFFFFF"), Hex("#A9B4C2"), std::clamp(p.y / 64, 0.0f, 1.0f)); });
    c.Fill(Circle({32, 32}, 7), Hex("#4A5462"));
    c.Fill(Circle({32, 32}, 5), Hex("#D2553F"));
    return c;
}

// A round portal with a calm centre for its number: violet while its chapter is unsolved, gold
// once solved.
Canvas Teleport(bool done) {
    Rgba rim = done ? Hex("#D9A520") : Hex("#6A4FC4");
    Rgba glow = done ? Hex("#FFE7A3") : Hex("#B8A6F5");
    Rgba core = done ? Hex("#FFF6DC") : Hex("#3E2C86");
    Canvas c(Cell, Cell);
    Vec mid{Cell / 2.0f, Cell / 2.0f};
    c.Shadow(Circle({mid.x, mid.y + 4}, 50), Rgba{0, 0, 0, 0.28f}, 8);
    c.Fill(Circle(mid, 52), rim);
    c.Fill(Circle(mid, 45), glow);
    // a swirl of arcs between the rim and the core
    for (int i = 0; i < 6; ++i) {
        float a0 = float(i) * Pi / 3;
        Sdf arc = [=](Vec p) {
            float dx = p.x - mid.x, dy = p.y - mid.y;
            float r = std::sqrt(dx * dx + dy * dy);
            float angle = std::atan2(dy, dx) - a0;
            float wrapped = std::remainder(angle - (r - 30) * 0.06f, Pi / 3);
            return std::max(std::abs(r - 38) - 4.5f, std::abs(wrapped) * r - 5);
        };
        c.Fill(arc, Mix(glow, rim, 0.45f));
    }
    c.Fill(Circle(mid, 31), core);
    c.Fill(Ring(Circle(mid, 31), 1.5f), Mix(core, rim, 0.6f));
    if (done) {
        // a small star above the number
        c.Fill(Star({mid.x, 16}, 9, 4, 5, 0), Hex("#FFFFFF"));
        c.Fill(Ring(Star({mid.x, 16}, 9, 4, 5, 0), 1), rim);
    }
    return c;
}

}  // namespace

bool WriteBoardSprites(const std::string& dir) {
    bool ok = true;
    auto save = [&](const Canvas& canvas, const std::string& name) { ok = canvas.Save(dir + "/" + name + ".png") && ok; };
    Rgba stone = Hex("#6E7B8E");
    save(WallTile({}, stone), "Grounds/Block");
    save(JoinAtlas([stone](const Around& a) { return WallTile(a, stone); }), "Grounds/BlockTiles");
    save(CountdownBlock(), "Grounds/CountdownBlock");
    Canvas blade = BladeHorizontal();
    save(blade, "Knives/BladeH");
    save(blade.Transposed(), "Knives/BladeV");
    save(Needle(), "Knives/Needle");
    save(Teleport(false), "Props/Teleport");
    save(Teleport(true), "Props/TeleportCompleted");
    save(JoinAtlas(LandTile), "Lands/LandTiles");
    return ok;
}

}  // namespace AssetGen
