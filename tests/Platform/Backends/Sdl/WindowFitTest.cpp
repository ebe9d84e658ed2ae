/*
 * Checks FitWindow against a table of desktops: the window keeps its 9:16 shape, never exceeds the
 * wanted 540 x 960, and is centred with its frame in the usable area.
 */
#include "Platform/Backends/Sdl/WindowFit.h"

#include <gtest/gtest.h>

namespace {

using Platform::Backends::Sdl::DesktopArea;
using Platform::Backends::Sdl::FitWindow;
using Platform::Backends::Sdl::FrameBorders;

struct Case {
    const char* display;
    DesktopArea usable;
    FrameBorders frame;
    DesktopArea window;
};

// Positions are those of the window inside its frame. With a panel and title bar, 692 - 30 - 2
// leaves a height of 660, so the width is 660 * 9 / 16 = 371; y is 28 + 30 = 58. Halves round
// down: (1280 - 405) / 2 = 437.
TEST(WindowFit, TheLargestPortraitWindowWhoseFrameFitsTheUsableAreaCentred) {
    const Case cases[] = {
        {"a full HD screen under a top panel: full size", {{0, 27}, {1920, 1053}}, {}, {{690, 73}, {540, 960}}},
        {"1280 x 720: the height decides", {{0, 0}, {1280, 720}}, {}, {{437, 0}, {405, 720}}},
        {"1280 x 720 with a panel and a title bar", {{0, 28}, {1280, 692}}, {30, 2, 2, 2}, {{454, 58}, {371, 660}}},
        {"a portrait screen larger than the window", {{0, 0}, {1080, 1920}}, {}, {{270, 480}, {540, 960}}},
        {"a narrow screen: the width decides", {{0, 0}, {400, 1000}}, {}, {{0, 144}, {400, 711}}},
        {"a second screen right of the first", {{1920, 0}, {1366, 768}}, {}, {{2387, 0}, {432, 768}}},
        {"a 4K screen: at most full size", {{0, 0}, {3840, 2160}}, {}, {{1650, 600}, {540, 960}}},
        {"a small landscape screen", {{0, 0}, {320, 240}}, {}, {{92, 0}, {135, 240}}},
    };
    for (const Case& c : cases) {
        DesktopArea fitted = FitWindow(c.usable, {540, 960}, c.frame);
        EXPECT_EQ(fitted.size, c.window.size) << c.display;
        EXPECT_EQ(fitted.position, c.window.position) << c.display;
    }
}

}  // namespace
