#include "tools/assetgen/Icons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assetgen/Canvas.h"

namespace AssetGen {

namespace {

constexpr int Size = 192;  // pixels; drawn at about 100 canvas units, so sharp up to twice that
constexpr float Stroke = 10.5f;  // half the line width
const Rgba White{1, 1, 1, 1};

// A stroke along the circle from angle `from` to `to` (radians, image coordinates: 0 to the
// right, growing clockwise on screen), with round ends.
Sdf Arc(Vec centre, float radius, float from, float to, float halfWidth) {
    return [=](Vec p) {
        float angle = std::atan2(p.y - centre.y, p.x - centre.x);
        // angle measured from `from` in the sweep's direction, 0 .. 2 pi
        float sweep = to - from;
        float along = sweep >= 0 ? angle - from : from - angle;
        along = std::fmod(std::fmod(along, 2 * Pi) + 2 * Pi, 2 * Pi);
        if (along <= std::abs(sweep)) {
            float dx = p.x - centre.x, dy = p.y - centre.y;
            return std::abs(std::sqrt(dx * dx + dy * dy) - radius) - halfWidth;
        }
        Vec a{centre.x + radius * std::cos(from), centre.y + radius * std::sin(from)};
        Vec b{centre.x + radius * std::cos(to), centre.y + radius * std::sin(to)};
        return std::min(Circle(a, halfWidth)(p), Circle(b, halfWidth)(p));
    };
}

// A filled arrowhead with its tip at `tip`, pointing along the unit vector `dir`.
Sdf Head(Vec tip, Vec dir, float length, float halfBase) {
    Vec side{-dir.y, dir.x};
    Vec base{tip.x - dir.x * length, tip.y - dir.y * length};
    Sdf triangle = Polygon({tip, {base.x + side.x * halfBase, base.y + side.y * halfBase},
                            {base.x - side.x * halfBase, base.y - side.y * halfBase}});
    return [triangle](Vec p) { return triangle(p) - 3; };  // softened corners
}

Sdf MirrorX(Sdf shape) {
    return [shape](Vec p) { return shape({Size - p.x, p.y}); };
}

// A hook: the head points left at the top, the line runs right, bends down round the right and
// comes back under itself.
Sdf Undo() {
    Vec centre{112, 100};
    float r = 44;
    float top = centre.y - r, bottom = centre.y + r;
    return Union({Head({24, top}, {-1, 0}, 42, 30), Segment({60, top}, {centre.x, top}, Stroke),
                  Arc(centre, r, -Pi / 2, Pi / 2, Stroke), Segment({centre.x, bottom}, {62, bottom}, Stroke)});
}

// Five sixths of a circle, open at the upper left, the head at the top pointing into the gap.
Sdf Reset() {
    Vec centre{96, 102};
    float r = 56;
    float from = -Pi / 2, to = -Pi / 2 + Pi * 5 / 3;
    return Union({Arc(centre, r, from, to, Stroke), Head({centre.x - 34, centre.y - r}, {-1, 0}, 44, 30)});
}

// A door frame open on the right, with an arrow leaving through it.
Sdf Escape() {
    float x0 = 36, y0 = 32, x1 = 116, y1 = 160;
    return Union({Segment({x1, y0}, {x0, y0}, Stroke), Segment({x0, y0}, {x0, y1}, Stroke), Segment({x0, y1}, {x1, y1}, Stroke),
                  Segment({x1, y0}, {x1, 64}, Stroke), Segment({x1, y1}, {x1, 128}, Stroke),
                  Segment({74, 96}, {136, 96}, Stroke), Head({174, 96}, {1, 0}, 44, 30)});
}

Sdf Menu() {
    return Union({Segment({40, 58}, {152, 58}, Stroke), Segment({40, 96}, {152, 96}, Stroke),
                  Segment({40, 134}, {152, 134}, Stroke)});
}

Sdf Close() { return Union({Segment({54, 54}, {138, 138}, Stroke), Segment({138, 54}, {54, 138}, Stroke)}); }

}  // namespace

bool WriteIcons(const std::string& dir) {
    bool ok = true;
    auto save = [&](const Sdf& shape, const std::string& name) {
        Canvas c(Size, Size);
        c.Fill(shape, White);
        ok = c.Save(dir + "/Icons/" + name + ".png") && ok;
    };
    save(Undo(), "Undo");
    save(MirrorX(Undo()), "Redo");
    save(Reset(), "Reset");
    save(Escape(), "Escape");
    save(Menu(), "Menu");
    save(Close(), "Close");
    return ok;
}

}  // namespace AssetGen
