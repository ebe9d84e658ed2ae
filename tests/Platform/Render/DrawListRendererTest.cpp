/*
 * Draws small lists with SDL's software renderer and reads pixels back from the surface. AsQuad is
 * tested by itself first: it tells whether six indices form a plain quad on whole pixels and, if
 * so, gives its rectangle, uv and colour. Two of the drawing tests draw several frames with one
 * DrawListRenderer, so that anything it keeps from one frame to the next is put to use. Draw
 * starts each frame from a clear colour, against which fading shows.
 */
#include <tuple>
#include <utility>

#include <SDL.h>
#include <gtest/gtest.h>

#include "Platform/Render/DrawList.h"
#include "Platform/Render/DrawListRenderer.h"

namespace {

using namespace Platform::Render;

constexpr Color White{1, 1, 1, 1};

TEST(AsQuadTest, RecognisesOnlyPlainWholePixelQuads) {
    struct Case {
        const char* name;
        SDL_FRect rect;
        UvRect uv;
        bool quad;
    };
    const Case cases[] = {
        {"whole pixels", {2, 3, 10, 20}, {0.25f, 0, 0.5f, 1}, true},
        {"fractional position", {2.5f, 3, 10, 20}, {}, false},
        {"mirrored", {12, 3, -10, 20}, {}, false},
        {"flipped uv", {2, 3, 10, 20}, {1, 0, 0, 1}, false},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.AddQuad(nullptr, std::nullopt, c.rect, c.uv, {1, 0, 0, 0.5f});
        auto quad = AsQuad(list.vertices(), std::span(list.indices()).first<6>());
        ASSERT_EQ(quad.has_value(), c.quad) << c.name;
        if (!quad) continue;
        // Colour channels come back as bytes: alpha 0.5 * 255 = 127.5, rounded to 128.
        EXPECT_EQ(std::tuple(quad->rect.x, quad->rect.y, quad->rect.w, quad->rect.h), std::tuple(2, 3, 10, 20));
        EXPECT_EQ(std::tuple(quad->uv.u0, quad->uv.u1), std::tuple(0.25f, 0.5f));
        EXPECT_EQ(std::tuple(quad->color.r, quad->color.a), std::tuple(255, 128));
    }
    // one corner of another colour
    DrawList list;
    list.AddQuad(nullptr, std::nullopt, {0, 0, 4, 4}, {}, White);
    // Changed in a copy; one differing corner means a gradient, which a single quad colour can't
    // express.
    std::vector<SDL_Vertex> vertices = list.vertices();
    vertices[2].color.g = 0;
    EXPECT_FALSE(AsQuad(vertices, std::span(list.indices()).first<6>()));
}

// A software renderer on an ARGB8888 surface, kept across frames like a window's.
class SoftwareDrawTest : public testing::Test {
protected:
    SoftwareDrawTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)), drawer(std::make_unique<DrawListRenderer>(renderer)) {}
    // drawer is reset by hand because members are destroyed only after this body, when its
    // renderer would be gone. The order is the reverse of construction.
    ~SoftwareDrawTest() override {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    std::tuple<int, int, int> Pixel(int x, int y) const {
        // pitch counts bytes and a pixel has four, so a 256-byte row is 64 elements and pixel (5,
        // 5) is element 5 * 64 + 5 = 325.
        Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        Uint8 r, g, b;
        SDL_GetRGB(p, surface->format, &r, &g, &b);
        return {r, g, b};
    }

    // 2 x 1 texels: red, blue
    std::shared_ptr<Texture> RedBlue() const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
        auto* p = static_cast<Uint32*>(s->pixels);
        p[0] = SDL_MapRGBA(s->format, 255, 0, 0, 255);
        p[1] = SDL_MapRGBA(s->format, 0, 0, 255, 255);
        return std::make_shared<Texture>(s);
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<DrawListRenderer> drawer;
};

TEST_F(SoftwareDrawTest, StretchesEachRegionAtItsSizeFrameAfterFrame) {
    auto texture = RedBlue();
    // The same size twice, then another: a stretched region kept from an earlier frame would fit
    // the second time and no longer the third.
    for (int size : {10, 10, 20}) {
        DrawList list;
        list.AddQuad(texture, std::nullopt, {0, 0, float(size), float(size)}, {0, 0, 0.5f, 1}, White);
        list.AddQuad(texture, std::nullopt, {30, 0, float(size), float(size)}, {0.5f, 0, 1, 1}, White);
        drawer->Draw(list, {0, 0, 0, 1});
        // The last pixel inside is still pure red, though the neighbouring texel is blue, and the
        // first one past the right-hand quad keeps the clear colour.
        EXPECT_EQ(Pixel(size - 1, size - 1), std::tuple(255, 0, 0)) << size;
        EXPECT_EQ(Pixel(30, 0), std::tuple(0, 0, 255)) << size;
        EXPECT_EQ(Pixel(30 + size, 0), std::tuple(0, 0, 0)) << size;
    }
    // zoomed far beyond the surface
    DrawList list;
    list.AddQuad(texture, std::nullopt, {-1000, -1000, 2000, 2000}, {0.5f, 0, 1, 1}, White);
    drawer->Draw(list, {0, 0, 0, 1});
    EXPECT_EQ(Pixel(0, 0), std::tuple(0, 0, 255));
}

TEST_F(SoftwareDrawTest, AStretchedRegionIsTintedOnceForEachColourItIsDrawnWith) {
    auto white = Texture::Solid(2, 2, 0xffffffff);
    // The second frame asks for the same colours again, so one quad's tint must neither leak into
    // another nor build up.
    for (int frame = 0; frame < 2; ++frame) {
        DrawList list;
        list.AddQuad(white, std::nullopt, {0, 0, 10, 10}, {}, Color{0, 1, 0, 1});
        list.AddQuad(white, std::nullopt, {20, 0, 10, 10}, {}, Color{0, 0, 1, 1});
        list.AddQuad(white, std::nullopt, {40, 0, 10, 10}, {}, Color{1, 1, 1, 0.5f});  // faded, not tinted
        drawer->Draw(list, {1, 0, 0, 1});
        EXPECT_EQ(Pixel(5, 5), std::tuple(0, 255, 0)) << frame;
        EXPECT_EQ(Pixel(25, 5), std::tuple(0, 0, 255)) << frame;
        auto [r, g, b] = Pixel(45, 5);
        EXPECT_EQ(r, 255) << frame;
        // White at half strength over the red background: 255 * 0.5 is about 128, and blending may
        // round by a step or two.
        EXPECT_NEAR(g, 128, 2) << frame;
        EXPECT_NEAR(b, 128, 2) << frame;
    }
}

TEST_F(SoftwareDrawTest, TintsAndFadesOpaqueTexturesAndBlendsTrianglesAfterThem) {
    auto texture = Texture::Solid(10, 10, 0xffffffff);  // drawn unstretched
    DrawList list;
    list.AddQuad(texture, std::nullopt, {0, 0, 10, 10}, {}, Color{1, 1, 1, 0.5f});  // faded over red
    list.AddQuad(texture, std::nullopt, {20, 0, 10, 10}, {}, Color{0, 0, 1, 1});    // tinted
    // a faded triangle of the same texture after the tinted quad
    const SDL_Vertex triangle[3] = {{{40, 0}, {255, 255, 255, 128}, {0, 0}},
                                    {{60, 0}, {255, 255, 255, 128}, {1, 0}},
                                    {{40, 20}, {255, 255, 255, 128}, {0, 1}}};
    const int indices[3] = {0, 1, 2};
    list.Add(texture, std::nullopt, triangle, indices);
    // a quad whose uv ends inside a texel is drawn too
    list.AddQuad(RedBlue(), std::nullopt, {0, 20, 10, 10}, {0, 0, 0.75f, 1}, White);
    drawer->Draw(list, {1, 0, 0, 1});
    // One point in the faded quad, one in the triangle: both are white over red, so the blue tint
    // drawn in between hasn't stuck to the shared texture.
    for (auto [x, y] : {std::pair(5, 5), std::pair(42, 2)}) {
        auto [r, g, b] = Pixel(x, y);
        EXPECT_EQ(r, 255) << x;
        EXPECT_NEAR(g, 128, 2) << x;
        EXPECT_NEAR(b, 128, 2) << x;
    }
    EXPECT_EQ(Pixel(25, 5), std::tuple(0, 0, 255));
    // u runs to 0.75, so column 5 samples at about 5.5 / 10 * 0.75 = 0.41, left of the red-blue
    // border at 0.5.
    EXPECT_EQ(Pixel(5, 25), std::tuple(255, 0, 0));
}

}  // namespace
