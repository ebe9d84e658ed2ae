/*
 * Checks when a frame has to be drawn again. A small frame description builds a fresh draw list on
 * request, and the tests offer it to a ShownFrame, whose Replace answers true when the frame
 * differs from the one it took last. Since the list is rebuilt for each call, equal frames must be
 * recognised by their content and not by the list's address. Lose makes the next Replace answer
 * true even for an unchanged frame.
 */
#include "Platform/Render/ShownFrame.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Platform::Render;

// What a small frame is drawn from: a textured quad, a plain clipped one and a triangle.
struct Frame {
    std::shared_ptr<Texture> texture = Texture::Solid(4, 4, 0xffffffff);
    Color tint{1, 1, 1, 1};
    SDL_FRect rect{10, 10, 20, 20};
    UvRect uv;
    // Cuts the plain quad, which spans 40 to 60 both ways, at 50, so narrowing the clip by one
    // pixel to 49 changes what is visible.
    std::optional<SDL_Rect> clip = SDL_Rect{0, 0, 50, 50};
    bool plainFirst = false;
    bool extraQuad = false;
    Color clear{0.2f, 0.3f, 0.4f, 1};
    Int2 size{540, 960};

    DrawList List() const {
        DrawList list;
        // Called either before or after the textured quad, so that plainFirst changes the order
        // alone and leaves the content of both quads as it was.
        auto plain = [&] { list.AddQuad(nullptr, clip, {40, 40, 20, 20}, {}, {1, 0, 0, 1}); };
        if (plainFirst) plain();
        list.AddQuad(texture, std::nullopt, rect, uv, tint);
        if (!plainFirst) plain();
        const SDL_Vertex triangle[3] = {{{0, 0}, {0, 255, 0, 255}, {0, 0}},
                                        {{5, 0}, {0, 255, 0, 255}, {0, 0}},
                                        {{0, 5}, {0, 255, 0, 255}, {0, 0}}};
        const int indices[3] = {0, 1, 2};
        list.Add(nullptr, std::nullopt, triangle, indices);
        if (extraQuad) list.AddQuad(texture, std::nullopt, {100, 100, 8, 8}, {}, tint);
        return list;
    }
};

bool Replace(ShownFrame& shown, const Frame& frame) { return shown.Replace(frame.List(), frame.clear, frame.size); }

TEST(ShownFrameTest, AFrameIsDrawnOnceUntilSomethingThatColoursAPixelChanges) {
    struct Case {
        const char* change;
        std::function<void(Frame&)> apply;
        bool drawn;
    };
    // Textures count by identity: one made anew with the same pixels still causes a draw. The
    // "nothing" row is the control that expects none.
    const Case cases[] = {
        {"nothing", [](Frame&) {}, false},
        {"a texture of the same pixels, made anew", [](Frame& f) { f.texture = Texture::Solid(4, 4, 0xffffffff); }, true},
        {"a tint", [](Frame& f) { f.tint.a = 0.5f; }, true},
        {"a position by a pixel", [](Frame& f) { f.rect.x += 1; }, true},
        {"a size", [](Frame& f) { f.rect.w += 1; }, true},
        {"texture coordinates", [](Frame& f) { f.uv.u1 = 0.5f; }, true},
        {"a clip", [](Frame& f) { f.clip->w = 49; }, true},
        {"a clip taken away", [](Frame& f) { f.clip.reset(); }, true},
        {"the drawing order", [](Frame& f) { f.plainFirst = true; }, true},
        {"one more quad", [](Frame& f) { f.extraQuad = true; }, true},
        {"the clear colour", [](Frame& f) { f.clear.g = 0.5f; }, true},
        {"the drawable's size", [](Frame& f) { f.size.x = 600; }, true},
    };
    for (const Case& c : cases) {
        // A fresh pair per case keeps one change from leaking into the next. The call after the
        // change shows that the changed frame has become the remembered one.
        ShownFrame shown;
        Frame frame;
        EXPECT_TRUE(Replace(shown, frame)) << "the first frame is drawn";
        EXPECT_FALSE(Replace(shown, frame)) << "the same frame is not drawn again";
        c.apply(frame);
        EXPECT_EQ(Replace(shown, frame), c.drawn) << c.change;
        EXPECT_FALSE(Replace(shown, frame)) << c.change << ", then nothing";
    }
}

TEST(ShownFrameTest, AWindowThatLostItsPixelsIsDrawnAgain) {
    ShownFrame shown;
    Frame frame;
    // Losing the pixels before anything was shown must do no harm. The second Lose follows a shown
    // frame, so the same content is drawn once more, and then no longer.
    shown.Lose();
    EXPECT_TRUE(Replace(shown, frame));
    shown.Lose();
    EXPECT_TRUE(Replace(shown, frame));
    EXPECT_FALSE(Replace(shown, frame));
}

}  // namespace
