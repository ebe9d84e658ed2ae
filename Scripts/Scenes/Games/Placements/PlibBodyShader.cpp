#include "Scripts/Scenes/Games/Placements/PlibBodyShader.h"

#include <array>
#include <cmath>

#include "Platform/Render/Shader.h"

namespace Scenes::Games::Placements {

namespace {

using Platform::Render::Material;
using Platform::Render::Mesh;
using Platform::Render::WorldRect;

constexpr float Inset = 0.07f;   // gap to an unglued neighbour, of the cell
constexpr float Radius = 0.24f;  // corner rounding, of the cell
constexpr float Border = 0.045f;
constexpr int ArcSteps = 6;

struct Glue {
    bool up, down, left, right, ur, dr, dl, ul;
};

Glue ReadGlue(const Material& m) {
    static const int ids[8] = {Material::PropertyToID("_GlueUp"), Material::PropertyToID("_GlueDown"),
                               Material::PropertyToID("_GlueLeft"), Material::PropertyToID("_GlueRight"),
                               Material::PropertyToID("_GlueUR"), Material::PropertyToID("_GlueDR"),
                               Material::PropertyToID("_GlueDL"), Material::PropertyToID("_GlueUL")};
    auto on = [&](int i) { return m.GetFloat(ids[i]) >= 0.5f; };
    return {on(0), on(1), on(2), on(3), on(4), on(5), on(6), on(7)};
}

// The outline of the body shrunk by `shrink` (cell units) on its free sides, counter-clockwise
// from the top right corner, as points in cell units (0..1, y up). A corner between two free
// sides is rounded; one between two glued sides reaches the cell corner when the diagonal
// neighbour closes it, else it is notched like the free sides beside it, so an L-shaped group
// bends with a clean inner corner.
std::vector<Float2> Outline(const Glue& g, float shrink) {
    const float free = Inset + shrink;
    float left = g.left ? 0 : free, right = g.right ? 1 : 1 - free;
    float bottom = g.down ? 0 : free, top = g.up ? 1 : 1 - free;
    float r = std::max(Radius - shrink, 0.01f);
    struct Corner {
        Float2 at;          // the corner of the outline
        Float2 cell;        // the cell's corner there
        bool vertical;      // glued towards the corner's vertical side (up or down)
        bool horizontal;    // glued towards its horizontal side (left or right)
        bool filled;        // closed by the diagonal neighbour
        bool entersUpright; // the outline reaches it along a vertical side
        float startAngle;
    };
    const float pi = 3.14159265f;
    const std::array<Corner, 4> corners = {{{{right, top}, {1, 1}, g.up, g.right, g.ur, true, 0},
                                            {{left, top}, {0, 1}, g.up, g.left, g.ul, false, pi / 2},
                                            {{left, bottom}, {0, 0}, g.down, g.left, g.dl, true, pi},
                                            {{right, bottom}, {1, 0}, g.down, g.right, g.dr, false, 3 * pi / 2}}};
    std::vector<Float2> points;
    for (const Corner& c : corners) {
        if (c.vertical && c.horizontal) {
            if (c.filled) {
                points.push_back(c.cell);
                continue;
            }
            Float2 inward{c.cell.x == 1 ? -free : free, c.cell.y == 1 ? -free : free};
            Float2 notch = c.cell + inward;
            points.push_back(c.entersUpright ? Float2{c.cell.x, notch.y} : Float2{notch.x, c.cell.y});
            points.push_back(notch);
            points.push_back(c.entersUpright ? Float2{notch.x, c.cell.y} : Float2{c.cell.x, notch.y});
            continue;
        }
        if (c.vertical || c.horizontal) {
            points.push_back(c.at);
            continue;
        }
        Float2 centre{c.at.x + (std::cos(c.startAngle + pi / 4) > 0 ? -r : r),
                      c.at.y + (std::sin(c.startAngle + pi / 4) > 0 ? -r : r)};
        for (int i = 0; i <= ArcSteps; ++i) {
            float a = c.startAngle + pi / 2 * float(i) / ArcSteps;
            points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
        }
    }
    return points;
}

// A fan of triangles from the outline's centre, textured or plain.
void Fan(const WorldRect& q, const std::vector<Float2>& outline, Color color, bool textured, Mesh& out) {
    Float2 size = q.max - q.min;
    auto vertex = [&](Float2 p) {
        return Platform::Render::MeshVertex{{q.min.x + p.x * size.x, q.min.y + p.y * size.y}, {p.x, 1 - p.y}, color};
    };
    auto& indices = textured ? out.indices : out.plainIndices;
    int centre = int(out.vertices.size());
    Float2 mid{};
    for (Float2 p : outline) mid += p;
    out.vertices.push_back(vertex(mid / float(outline.size())));
    for (Float2 p : outline) out.vertices.push_back(vertex(p));
    int n = int(outline.size());
    for (int i = 0; i < n; ++i) {
        indices.insert(indices.end(), {centre, centre + 1 + i, centre + 1 + (i + 1) % n});
    }
}

void PlibBody(const WorldRect& quad, const Material& material, Mesh& out) {
    static const int border = Material::PropertyToID("_BorderColor");
    Glue glue = ReadGlue(material);
    // The rim is the full body in the border colour, under the textured body shrunk on its free sides.
    Fan(quad, Outline(glue, 0), material.GetColor(border, {1, 1, 1, 1}), false, out);
    Fan(quad, Outline(glue, Border), {1, 1, 1, 1}, true, out);
}

}  // namespace

void RegisterPlibBodyShader() { Platform::Render::Shaders::Register("Plibs/Body", PlibBody); }

}  // namespace Scenes::Games::Placements
