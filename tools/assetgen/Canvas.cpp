/*
 * Draws antialiased sprites in memory: a shape is a function giving a signed distance in pixels,
 * negative inside and positive outside, and a paint is a function giving a colour for a point. The
 * shape builders return closures that hold copies of their arguments, so shapes can be nested and
 * outlive the call that made them. Canvas samples them at pixel centres and blends the colour over
 * what is already there, so later fills lie on top. Colours stay floats with alpha not multiplied
 * in until Save rounds them to bytes.
 */
#include "tools/assetgen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <SDL.h>
#include <SDL_image.h>

namespace AssetGen {

namespace {

float Length(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

// Skips the first character unread, so a # must precede the six digits: in #A0826A red is 0xA0,
// stored as 160/255, about 0.63.
Rgba Hex(const char* hex, float alpha) {
    unsigned long v = std::strtoul(hex + 1, nullptr, 16);
    return {float((v >> 16) & 0xff) / 255.0f, float((v >> 8) & 0xff) / 255.0f, float(v & 0xff) / 255.0f, alpha};
}

Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Shade(Rgba c, float k) {
    if (k <= 1) return {c.r * k, c.g * k, c.b * k, c.a};
    float t = k - 1;
    return Mix(c, {1, 1, 1, c.a}, t);
}

// The half extents include the rounding: with half 10 and radius 3, a point 10 right of the centre
// gives qx 3 and qy -7, so 3 + 0 - 3 = 0, on the edge.
Sdf RoundedBox(Vec centre, Vec half, float radius) {
    return [=](Vec p) {
        float qx = std::abs(p.x - centre.x) - half.x + radius;
        float qy = std::abs(p.y - centre.y) - half.y + radius;
        float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Sdf Circle(Vec centre, float radius) {
    return [=](Vec p) { return Length({p.x - centre.x, p.y - centre.y}) - radius; };
}

Sdf Segment(Vec a, Vec b, float radius) {
    return [=](Vec p) {
        Vec pa{p.x - a.x, p.y - a.y}, ba{b.x - a.x, b.y - a.y};
        // Clamping the projection to the segment rounds both ends; a and b must differ, or this
        // divides zero by zero.
        float h = Clamp01((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y));
        return Length({pa.x - ba.x * h, pa.y - ba.y * h}) - radius;
    };
}

// Keeps the smallest squared distance to an edge and takes one root at the end. The list must not
// be empty; it closes itself, as j starts at the last vertex.
Sdf Polygon(std::vector<Vec> v) {
    return [v](Vec p) {
        float d = (p.x - v[0].x) * (p.x - v[0].x) + (p.y - v[0].y) * (p.y - v[0].y);
        float s = 1;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            Vec e{v[j].x - v[i].x, v[j].y - v[i].y}, w{p.x - v[i].x, p.y - v[i].y};
            float h = Clamp01((w.x * e.x + w.y * e.y) / (e.x * e.x + e.y * e.y));
            Vec b{w.x - e.x * h, w.y - e.y * h};
            d = std::min(d, b.x * b.x + b.y * b.y);
            bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
            // The sign flips at each edge crossed on one side of the point, so an odd count means
            // inside, whichever way the vertices wind.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

// With rotation 0 the first outer point is straight up, since y grows downwards.
Sdf Star(Vec centre, float outer, float inner, int points, float rotation) {
    std::vector<Vec> v;
    for (int i = 0; i < points * 2; ++i) {
        float angle = rotation + float(i) * 3.14159265f / float(points);
        float r = i % 2 == 0 ? outer : inner;
        v.push_back({centre.x + r * std::sin(angle), centre.y - r * std::cos(angle)});
    }
    return Polygon(v);
}

Sdf Heart(Vec centre, float size) {
    // Two circles over a rotated square, in image coordinates (y down).
    float r = size * 0.3f;
    Sdf left = Circle({centre.x - size * 0.21f, centre.y - size * 0.14f}, r);
    Sdf right = Circle({centre.x + size * 0.21f, centre.y - size * 0.14f}, r);
    Sdf tip = Polygon({{centre.x - size * 0.47f, centre.y - size * 0.06f},
                       {centre.x + size * 0.47f, centre.y - size * 0.06f},
                       {centre.x, centre.y + size * 0.46f}});
    return [=](Vec p) { return std::min({left(p), right(p), tip(p)}); };
}

// The band is centred on the shape's edge, so its full thickness is twice halfWidth.
Sdf Ring(Sdf shape, float halfWidth) {
    return [=](Vec p) { return std::abs(shape(p)) - halfWidth; };
}

Sdf Subtract(Sdf a, Sdf b) {
    return [=](Vec p) { return std::max(a(p), -b(p)); };
}

Sdf Offset(Sdf shape, Vec by) {
    // Moving the sample point back moves the shape forward.
    return [=](Vec p) { return shape({p.x - by.x, p.y - by.y}); };
}

Sdf Union(std::vector<Sdf> shapes) {
    return [shapes](Vec p) {
        float d = shapes[0](p);
        for (std::size_t i = 1; i < shapes.size(); ++i) d = std::min(d, shapes[i](p));
        return d;
    };
}

Paint VerticalGradient(Rgba top, Rgba bottom, float y0, float y1) {
    return [=](Vec p) { return Mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

Canvas::Canvas(int width, int height) : mWidth(width), mHeight(height), mPixels(std::size_t(width * height), {0, 0, 0, 0}) {}

void Canvas::Blend(int x, int y, Rgba c, float coverage) {
    Rgba& d = mPixels[std::size_t(y * mWidth + x)];
    float a = Clamp01(c.a * coverage);
    float outA = a + d.a * (1 - a);
    // Nothing is visible here, and going on would divide by zero.
    if (outA <= 0) return;
    d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
    d.a = outA;
}

void Canvas::Fill(const Sdf& shape, const Paint& paint, float opacity) {
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            Vec p{float(x) + 0.5f, float(y) + 0.5f};
            // The edge fades over one pixel: distance -0.5 gives full coverage, 0 half and 0.5
            // none.
            float coverage = Clamp01(0.5f - shape(p));
            if (coverage > 0) Blend(x, y, paint(p), coverage * opacity);
        }
    }
}

void Canvas::Fill(const Sdf& shape, Rgba colour, float opacity) {
    Fill(shape, [colour](Vec) { return colour; }, opacity);
}

void Canvas::Shadow(const Sdf& shape, Rgba colour, float softness) {
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            float d = shape({float(x) + 0.5f, float(y) + 0.5f});
            // The fade straddles the edge: softness 6 runs from full 3 pixels inside to nothing 3
            // pixels outside, then is smoothed.
            float t = Clamp01(0.5f - d / softness);
            if (t > 0) Blend(x, y, colour, t * t * (3 - 2 * t));
        }
    }
}

Canvas Canvas::Transposed() const {
    Canvas out(mHeight, mWidth);
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) out.mPixels[std::size_t(x * mHeight + y)] = mPixels[std::size_t(y * mWidth + x)];
    }
    return out;
}

// Overwrites pixels, alpha included, instead of blending, and repeats the tile's edge pixels
// outwards by extrude, so sampling just past the tile still finds its own colours.
void Canvas::Paste(const Canvas& tile, int x, int y, int extrude) {
    for (int ty = -extrude; ty < tile.mHeight + extrude; ++ty) {
        for (int tx = -extrude; tx < tile.mWidth + extrude; ++tx) {
            int dx = x + tx, dy = y + ty;
            if (dx < 0 || dy < 0 || dx >= mWidth || dy >= mHeight) continue;
            int sx = std::clamp(tx, 0, tile.mWidth - 1), sy = std::clamp(ty, 0, tile.mHeight - 1);
            mPixels[std::size_t(dy * mWidth + dx)] = tile.mPixels[std::size_t(sy * tile.mWidth + sx)];
        }
    }
}

bool Canvas::Save(const std::string& path) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, mWidth, mHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    auto* bytes = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            const Rgba& c = mPixels[std::size_t(y * mWidth + x)];
            // Rows are stepped by pitch, as SDL may pad them beyond four bytes a pixel.
            Uint8* out = bytes + y * surface->pitch + x * 4;
            out[0] = Uint8(std::lround(Clamp01(c.r) * 255));
            out[1] = Uint8(std::lround(Clamp01(c.g) * 255));
            out[2] = Uint8(std::lround(Clamp01(c.b) * 255));
            out[3] = Uint8(std::lround(Clamp01(c.a) * 255));
        }
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "%s: %s\n", path.c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace AssetGen
