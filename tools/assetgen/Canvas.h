#pragma once
// A float RGBA pixel canvas with anti-aliased shape filling by signed distance.

#include <functional>
#include <string>
#include <vector>

namespace AssetGen {

constexpr float Pi = 3.14159265f;

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

// "#RRGGBB"
Rgba Hex(const char* hex, float alpha = 1);
Rgba Mix(Rgba a, Rgba b, float t);
Rgba Shade(Rgba c, float k);  // k < 1 darker, > 1 lighter

struct Vec {
    float x = 0, y = 0;
};

// Signed distance (pixels, negative inside) of a shape at a pixel centre.
using Sdf = std::function<float(Vec)>;
// Colour of a shape at a pixel centre.
using Paint = std::function<Rgba(Vec)>;

Sdf RoundedBox(Vec centre, Vec half, float radius);
Sdf Circle(Vec centre, float radius);
Sdf Segment(Vec a, Vec b, float radius);
Sdf Polygon(std::vector<Vec> points);  // convex or not, given in order
Sdf Star(Vec centre, float outer, float inner, int points, float rotation);
Sdf Heart(Vec centre, float size);
Sdf Ring(Sdf shape, float halfWidth);
Sdf Subtract(Sdf a, Sdf b);
Sdf Offset(Sdf shape, Vec by);
Sdf Union(std::vector<Sdf> shapes);  // at least one
// From top at y0 to bottom at y1, flat beyond them.
Paint VerticalGradient(Rgba top, Rgba bottom, float y0, float y1);

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return mWidth; }
    int height() const { return mHeight; }

    // Composites paint over the canvas where the shape covers (alpha scaled by opacity).
    void Fill(const Sdf& shape, const Paint& paint, float opacity = 1);
    void Fill(const Sdf& shape, Rgba colour, float opacity = 1);
    // Soft shadow: the shape blurred by `softness` pixels.
    void Shadow(const Sdf& shape, Rgba colour, float softness);
    Canvas Transposed() const;
    // Copies tile with its top left at (x, y), and repeats its outermost pixels `extrude` pixels
    // further out, so a filtered sample at a tile's edge never reaches its neighbour in an atlas.
    void Paste(const Canvas& tile, int x, int y, int extrude = 0);
    // Writes a PNG; returns false with SDL's error on stderr.
    bool Save(const std::string& path) const;

private:
    void Blend(int x, int y, Rgba c, float coverage);
    int mWidth, mHeight;
    std::vector<Rgba> mPixels;
};

}  // namespace AssetGen
