#include <gtest/gtest.h>

#include <SDL.h>

#include "Platform/Backends/Sdl/SdlEvents.h"
#include "Platform/Backends/Sdl/SdlWindow.h"
#include "Platform/Render/DrawListRenderer.h"

namespace {

using namespace Platform::Backends;
using namespace Platform::Backends::Sdl;

std::string Describe(const std::vector<BackendEvent>& events) {
    std::string out;
    for (const BackendEvent& e : events) {
        if (auto* input = std::get_if<Platform::Input::InputEvent>(&e)) {
            out += input->control + "=" + std::to_string(int(input->value.x)) + "," + std::to_string(int(input->value.y));
        } else if (auto* text = std::get_if<TextInput>(&e)) {
            out += "text:" + text->text;
        } else {
            out += "window:" + std::to_string(int(std::get<WindowSignal>(e)));
        }
        out += ";";
    }
    return out;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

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

void PrintTo(const TranslateCase& c, std::ostream* os) { *os << c.name; }

class SdlEventTranslatorTest : public ::testing::TestWithParam<TranslateCase> {};

TEST_P(SdlEventTranslatorTest, Translates) {
    SdlEventTranslator translator;
    translator.SetWindowSize({100, 200}, {200, 400});  // a 2x high-DPI window
    std::vector<BackendEvent> out;
    for (const SDL_Event& e : GetParam().events) translator.Translate(e, out);
    EXPECT_EQ(Describe(out), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Events, SdlEventTranslatorTest,
    ::testing::Values(
        TranslateCase{"KeysWithoutRepeats",
                      {Key(SDL_KEYDOWN, SDLK_w), Key(SDL_KEYDOWN, SDLK_w, 1), Key(SDL_KEYUP, SDLK_w),
                       Key(SDL_KEYDOWN, SDLK_PAGEUP), Key(SDL_KEYDOWN, SDLK_F12)},
                      "<Keyboard>/w=1,0;<Keyboard>/w=0,0;<Keyboard>/pageUp=1,0;"},
        TranslateCase{"MouseInPixelsFromBottomLeft",
                      {Mouse(SDL_MOUSEMOTION, 10, 20), Mouse(SDL_MOUSEBUTTONDOWN, 10, 20),
                       Mouse(SDL_MOUSEBUTTONUP, 50, 0)},
                      "<Mouse>/position=20,360;<Mouse>/position=20,360;<Mouse>/press=1,0;"
                      "<Mouse>/position=100,400;<Mouse>/press=0,0;"},
        TranslateCase{"TouchIsNotAlsoMouse",
                      {Mouse(SDL_MOUSEMOTION, 10, 20, SDL_TOUCH_MOUSEID),
                       Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID)},
                      ""},
        TranslateCase{"FirstFingerIsThePointer",
                      {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
                       Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)},
                      "<Touchscreen>/position=100,300;<Touchscreen>/press=1,0;"
                      "<Touchscreen>/position=100,200;<Touchscreen>/press=0,0;"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SdlEventTranslatorTest, WindowSignalsAndText) {
    SdlEventTranslator translator;
    std::vector<BackendEvent> out;
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "é", sizeof(text.text.text));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    for (const SDL_Event& e : {focus, text, quit}) translator.Translate(e, out);
    EXPECT_EQ(Describe(out), "window:1;text:é;window:0;");
}

TEST(SdlWindowTest, OpensPortraitOffscreenAndDraws) {
    SdlWindow window("Plibs");
    ASSERT_TRUE(window.ok());
    EXPECT_EQ(window.PointSize(), (Int2{540, 960}));
    EXPECT_GE(window.PixelSize().x, 540);
    Platform::Render::DrawList list;
    list.AddQuad(Platform::Render::Texture::Solid(2, 2, 0xff0000ff), std::nullopt, {0, 0, 10, 10}, {}, {1, 1, 1, 1});
    Platform::Render::DrawListRenderer drawer(window.renderer());
    drawer.Draw(list, {0, 0, 0, 1});
    window.Present();
    EXPECT_FALSE(UserDataFolder().empty());
}

}  // namespace
