/*
 * Feeds hand-built SDL events to SdlEventTranslator and LosesPixels, then checks the renderer-name
 * test and opens a real SdlWindow. Small builders zero an event and fill in just the fields a case
 * needs. The parameterised test sends a case's events through one translator and flattens the
 * result into a string, so a single comparison covers type, key, repeat flag, position, pointer id
 * and order. The translator needs the window size before it sees pointer events, because it scales
 * them to pixels and measures y from the bottom.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "Platform/Backends/Sdl/SdlEvents.h"
#include "Platform/Backends/Sdl/SdlWindow.h"
#include "Platform/Render/DrawListRenderer.h"

namespace {

using namespace Platform::Backends::Sdl;

// Writes each event as type:key@x,y#id; with a + after the key when it is a repeat. The int casts
// cut the fraction off a position, so 40.9 would read as 40.
std::string Describe(const std::vector<Platform::InputEvent>& events) {
    std::string out;
    for (const Platform::InputEvent& e : events) {
        out += std::to_string(int(e.type)) + ":" + e.key + (e.repeat ? "+" : "") + "@" +
               std::to_string(int(e.position.x)) + "," + std::to_string(int(e.position.y)) + "#" +
               std::to_string(e.pointerId) + ";";
    }
    return out;
}

SDL_Event Key(Uint32 type, SDL_Scancode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = key;
    e.key.repeat = repeat;
    return e;
}

// The motion and button members of the SDL_Event union have different layouts, so only the one
// that belongs to the type is filled. Passing SDL_TOUCH_MOUSEID as which marks a mouse event that
// SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}

// SDL gives finger positions as fractions of the window from its top left, so x and y run from 0
// to 1 here, not in points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

struct TranslateCase {
    const char* name;
    std::vector<SDL_Event> events;
    std::string expected;
};

// GoogleTest finds this by argument lookup and prints the case's name when a test fails, instead
// of the bytes of the struct.
void PrintTo(const TranslateCase& c, std::ostream* os) { *os << c.name; }

class SdlEventTranslatorTest : public ::testing::TestWithParam<TranslateCase> {};

TEST_P(SdlEventTranslatorTest, Translates) {
    SdlEventTranslator translator;
    // Mouse points are doubled and y is flipped: (10, 20) becomes x = 20, y = 400 - 40 = 360.
    // Fingers scale by the pixel size alone: (0.5, 0.25) becomes x = 100, y = 400 - 100 = 300.
    translator.SetWindowSize({100, 200}, {200, 400});  // a 2x high-DPI window
    std::vector<Platform::InputEvent> out;
    for (const SDL_Event& e : GetParam().events) EXPECT_TRUE(translator.Translate(e, out));
    EXPECT_EQ(Describe(out), GetParam().expected);
}

// A held key's repeat is still delivered, marked with +. F12 yields no event, yet Translate
// returns true for it as for touch-made mouse events: the result tells whether to go on, not
// whether anything was added.
INSTANTIATE_TEST_SUITE_P(
    Events, SdlEventTranslatorTest,
    ::testing::Values(
        TranslateCase{"KeysWithoutRepeats",
                      {Key(SDL_KEYDOWN, SDL_SCANCODE_W), Key(SDL_KEYDOWN, SDL_SCANCODE_W, 1), Key(SDL_KEYUP, SDL_SCANCODE_W),
                       Key(SDL_KEYDOWN, SDL_SCANCODE_PAGEUP), Key(SDL_KEYDOWN, SDL_SCANCODE_F12)},
                      "0:w@0,0#-1;0:w+@0,0#-1;1:w@0,0#-1;0:pageup@0,0#-1;"},
        TranslateCase{"MouseInPixelsFromBottomLeft",
                      {Mouse(SDL_MOUSEMOTION, 10, 20), Mouse(SDL_MOUSEBUTTONDOWN, 10, 20),
                       Mouse(SDL_MOUSEBUTTONUP, 50, 0)},
                      "3:@20,360#-1;2:@20,360#-1;4:@100,400#-1;"},
        TranslateCase{"TouchIsNotAlsoMouse",
                      {Mouse(SDL_MOUSEMOTION, 10, 20, SDL_TOUCH_MOUSEID),
                       Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID)},
                      ""},
        TranslateCase{"FingersInPixels",
                      {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Finger(SDL_FINGERMOTION, 7, 0.2f, 0.2f),
                       Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)},
                      "2:@100,300#7;3:@40,320#7;4:@100,200#7;"}),
    [](const auto& param) { return std::string(param.param.name); });

// Quit is reported through the return value alone and adds nothing to out, so the string holds
// just the focus loss, with no key, position or pointer.
TEST(SdlEventTranslatorTest, FocusLossAndQuit) {
    SdlEventTranslator translator;
    std::vector<Platform::InputEvent> out;
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(translator.Translate(focus, out));
    EXPECT_FALSE(translator.Translate(quit, out));
    EXPECT_EQ(Describe(out), "5:@0,0#-1;");
}

// A size change loses the picture but a mere move does not, so the window event's subtype has to
// be looked at as well as the event's type.
TEST(SdlEventsTest, TellsWhichEventsLoseTheWindowsPixels) {
    auto window = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    };
    auto plain = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    };
    for (const SDL_Event& e : {window(SDL_WINDOWEVENT_EXPOSED), window(SDL_WINDOWEVENT_SIZE_CHANGED),
                               plain(SDL_RENDER_TARGETS_RESET), plain(SDL_RENDER_DEVICE_RESET)}) {
        EXPECT_TRUE(LosesPixels(e)) << e.type << "/" << int(e.window.event);
    }
    for (const SDL_Event& e : {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MOVED),
                               Key(SDL_KEYDOWN, SDL_SCANCODE_W), Mouse(SDL_MOUSEMOTION, 1, 1)}) {
        EXPECT_FALSE(LosesPixels(e)) << e.type << "/" << int(e.window.event);
    }
}

TEST(SdlWindowTest, TellsOpenGlThatRasterisesOnTheCpu) {
    for (const char* cpu : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer",
                            "zink (llvmpipe (LLVM 15.0.6, 256 bits))", "swrast"}) {
        EXPECT_TRUE(IsSoftwareRasteriser(cpu)) << cpu;
    }
    // One of these hardware names also contains "LLVM", so finding that word is not enough to call
    // a renderer software.
    for (const char* gpu : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)",
                            "NVIDIA GeForce RTX 3060/PCIe/SSE2", "virgl", "Apple M1", ""}) {
        EXPECT_FALSE(IsSoftwareRasteriser(gpu)) << gpu;
    }
}

TEST(SdlWindowTest, OpensPortraitOffscreenAndDraws) {
    SdlWindow window("Plibs");
    ASSERT_TRUE(window.ok());
    EXPECT_EQ(window.PointSize(), (Int2{540, 960}));
    // Only a lower bound, since a high-DPI display has more pixels than the 540 points asked for.
    EXPECT_GE(window.PixelSize().x, 540);
    Platform::Render::DrawList list;
    list.AddQuad(Platform::Render::Texture::Solid(2, 2, 0xff0000ff), std::nullopt, {0, 0, 10, 10}, {}, {1, 1, 1, 1});
    Platform::Render::DrawListRenderer drawer(window.renderer());
    drawer.Draw(list, {0, 0, 0, 1});
    window.Present();
}

}  // namespace
