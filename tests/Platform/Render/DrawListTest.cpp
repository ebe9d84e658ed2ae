/*
 * Checks drawing at three levels: how quads are gathered into batches, how a software raster of a
 * list looks pixel by pixel, and how textures and text images are loaded. The batch test reads the
 * list's own arrays, while the raster test turns a list into an image and samples it, so an error
 * in order, tint or clip shows up as a wrong colour. The texture and font tests compare returned
 * pointers, where null stands for nothing to draw.
 */
#include <gtest/gtest.h>

#include "Platform/Files/AssetFolder.h"
#include "Platform/Render/DrawList.h"
#include "Platform/Render/Font.h"
#include "Platform/Render/Screenshot.h"
#include "tests/Support/LogCapture.h"

namespace {

using namespace Platform::Render;

constexpr Color White{1, 1, 1, 1};
constexpr Color Red{1, 0, 0, 1};

TEST(DrawListTest, MergesRunsOfOneTextureAndClip) {
    auto a = Texture::Solid(2, 2, 0xffffffff);
    auto b = Texture::Solid(2, 2, 0x000000ff);
    DrawList list;
    // A quad adds 4 vertices and 6 indices. The runs here are a+a, b, b with a clip, a: the last
    // quad uses the first texture again but cannot join batch 0, because that would move it below
    // the b quads.
    list.AddQuad(a, std::nullopt, {0, 0, 1, 1}, {}, White);
    list.AddQuad(a, std::nullopt, {2, 0, 1, 1}, {}, White);
    list.AddQuad(b, std::nullopt, {4, 0, 1, 1}, {}, White);
    list.AddQuad(b, SDL_Rect{0, 0, 5, 5}, {6, 0, 1, 1}, {}, White);
    list.AddQuad(a, std::nullopt, {8, 0, 1, 1}, {}, White);
    ASSERT_EQ(list.batches().size(), 4u);
    EXPECT_EQ(list.batches()[0].indexCount, 12);
    EXPECT_EQ(list.batches()[1].firstIndex, 12);
    EXPECT_EQ(list.vertices().size(), 20u);
    // each batch counts its indices from its own first vertex
    EXPECT_EQ(list.batches()[1].firstVertex, 8);
    EXPECT_EQ(list.batches()[1].vertexCount, 4);
    EXPECT_EQ(list.indices()[list.batches()[1].firstIndex], 0);
    EXPECT_EQ(list.indices()[list.batches()[0].firstIndex + 6], 4);  // the second quad of the first batch
}

TEST(ScreenshotTest, RasterisesColouredTexturedAndClippedQuads) {
    DrawList list;
    list.AddQuad(nullptr, std::nullopt, {10, 10, 20, 20}, {}, Red);
    // a white texture tinted blue at half alpha over the red square's right half
    list.AddQuad(Texture::Solid(4, 4, 0xffffffff), std::nullopt, {20, 10, 20, 20}, {}, Color{0, 0, 1, 0.5f});
    // clipped to its left half
    list.AddQuad(nullptr, SDL_Rect{50, 0, 5, 60}, {50, 10, 10, 10}, {}, Color{0, 1, 0, 1});
    auto image = Rasterize(list, 64, 48, White);
    ASSERT_NE(image, nullptr);
    auto px = [&](int x, int y) {
        SDL_Color c = PixelAt(*image, x, y);
        return std::tuple(int(c.r), int(c.g), int(c.b));
    };
    EXPECT_EQ(px(2, 2), std::tuple(255, 255, 255));
    EXPECT_EQ(px(15, 15), std::tuple(255, 0, 0));
    // Half alpha leaves 0.5 * 255 = 127.5 of both red and blue, so the check allows for rounding.
    auto [r, g, b] = px(25, 15);  // blue half over red
    EXPECT_NEAR(r, 128, 3);
    EXPECT_EQ(g, 0);
    EXPECT_NEAR(b, 128, 3);
    // The clip covers x 50 to 54 of a quad spanning 50 to 59: pixel 52 is drawn, pixel 57 keeps
    // the clear colour.
    EXPECT_EQ(px(52, 15), std::tuple(0, 255, 0));
    EXPECT_EQ(px(57, 15), std::tuple(255, 255, 255));
}

TEST(TextureTest, LoadsShippedSpritesAndReportsMissingOnes) {
    auto block = Texture::Load(Platform::Files::AssetPath("Sprites/Grounds/Block.png"));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->width(), 128);
    TestSupport::LogCapture log;
    EXPECT_EQ(Texture::Load(Platform::Files::AssetPath("Sprites/None.png")), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, Platform::LogType::Error);
}

TEST(FontTest, RendersTextOncePerSizeAndText) {
    auto font = Font::Default();
    auto hello = font->Render("Hello", 24);
    ASSERT_NE(hello, nullptr);
    EXPECT_GT(hello->width(), 30);
    EXPECT_GE(hello->height(), 24);
    // Pointer equality: a repeated request must return the same texture, not an equal one.
    EXPECT_EQ(font->Render("Hello", 24), hello);
    EXPECT_NE(font->Render("Hello", 32), hello);
    EXPECT_EQ(font->Render("", 24), nullptr);
    EXPECT_GE(font->LineHeight(24), 24);
}

}  // namespace
