#include "Assets/Scenes/Persistent.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <SDL_surface.h>

#include "Assets/Scenes/Look.h"
#include "Platform/Render/Font.h"
#include "Platform/Render/Shader.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Audio/AudioSource.h"
#include "Scripts/App.h"
#include "Scripts/Audios/AudioManager.h"
#include "Scripts/Frameworks/DbManager.h"
#include "TovikTransitions/SimpleTransition.h"

namespace Assets::Scenes {

using Platform::GameObject;
namespace Render = Platform::Render;

namespace {

constexpr int TitlePixels = 160;
constexpr int TaglinePixels = 44;

constexpr int PatchTexels = 6;

// The cover's texture: the title and tagline on a clear ground, and in its top-left corner a small
// opaque patch of the plum background that the shader stretches over the screen.
std::shared_ptr<Render::Texture> TitleCard() {
    static std::shared_ptr<Render::Texture> sCard;
    if (sCard) return sCard;
    auto title = RenderBold("Plibs", TitlePixels);
    auto tagline = Render::Font::Default()->Render("slide · glue · pair", TaglinePixels);
    int width = std::max(title ? title->width() : 0, tagline ? tagline->width() : 0) + 2 * TaglinePixels;
    int height = TitlePixels + TaglinePixels * 3;
    SDL_Surface* card = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!card) return nullptr;
    auto byte = [](float channel) { return static_cast<Uint8>(channel * 255); };
    Uint8 r = byte(Palette::Plum.r), g = byte(Palette::Plum.g), b = byte(Palette::Plum.b);
    // plum with no alpha around the letters, so their soft edges blend towards the background
    SDL_FillRect(card, nullptr, SDL_MapRGBA(card->format, r, g, b, 0));
    SDL_Rect patch{0, 0, PatchTexels, PatchTexels};
    SDL_FillRect(card, &patch, SDL_MapRGBA(card->format, r, g, b, 255));
    auto blit = [&](const std::shared_ptr<Render::Texture>& line, int top, Color tint) {
        if (!line) return;
        SDL_SetSurfaceColorMod(line->surface(), byte(tint.r), byte(tint.g), byte(tint.b));
        SDL_SetSurfaceBlendMode(line->surface(), SDL_BLENDMODE_BLEND);
        SDL_Rect at{(width - line->width()) / 2, top, line->width(), line->height()};
        SDL_BlitSurface(line->surface(), nullptr, card, &at);
        SDL_SetSurfaceColorMod(line->surface(), 255, 255, 255);
    };
    blit(title, TaglinePixels / 2, Palette::Cream);
    blit(tagline, TaglinePixels / 2 + TitlePixels + TaglinePixels / 4, {0.85f, 0.80f, 0.92f, 1});
    sCard = std::make_shared<Render::Texture>(card);
    return sCard;
}

void AddQuad(Render::Mesh& out, Float2 min, Float2 max, Float2 uvTopLeft, Float2 uvBottomRight, Color color) {
    int base = static_cast<int>(out.vertices.size());
    out.vertices.push_back({{min.x, max.y}, uvTopLeft, color});
    out.vertices.push_back({{max.x, max.y}, {uvBottomRight.x, uvTopLeft.y}, color});
    out.vertices.push_back({{max.x, min.y}, uvBottomRight, color});
    out.vertices.push_back({{min.x, min.y}, {uvTopLeft.x, uvBottomRight.y}, color});
    for (int i : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + i);
}

// "_Progress" 1 covers the screen with the title card, 0 shows nothing. Between, the background
// fades with the progress and the letters faster, so a fading cover never shows its title over
// the scene's own.
void TransitionMaskShader(const Render::WorldRect& quad, const Render::Material& material, Render::Mesh& out) {
    static const int progressId = Render::Material::PropertyToID("_Progress");
    static const int textureId = Render::Material::PropertyToID("_MainTex");
    float progress = std::clamp(material.GetFloat(progressId), 0.0f, 1.0f);
    if (progress <= 0) return;
    auto card = material.GetTexture(textureId);
    if (!card) return AddQuad(out, quad.min, quad.max, {0, 0}, {1, 1}, {1, 1, 1, progress});
    float w = static_cast<float>(card->width()), h = static_cast<float>(card->height());
    // inside the patch, clear of its edge, so filtering never reaches the clear texels beside it
    Float2 uv0{1 / w, 1 / h}, uv1{(PatchTexels - 2) / w, (PatchTexels - 2) / h};
    AddQuad(out, quad.min - Float2{1, 1}, quad.max + Float2{1, 1}, uv0, uv1, {1, 1, 1, progress});
    Float2 screen = quad.max - quad.min;
    float scale = std::min(screen.x * 0.7f / w, screen.y * 0.25f / h);
    Float2 centre{(quad.min.x + quad.max.x) / 2, quad.min.y + screen.y * 0.55f};
    Float2 half{w * scale / 2, h * scale / 2};
    Float2 low{std::round(centre.x - half.x), std::round(centre.y - half.y)};
    Float2 high{std::round(centre.x + half.x), std::round(centre.y + half.y)};
    // the patch itself stays out of the letters' quad
    Float2 uvLow{0, float(PatchTexels) / h};
    // the letters show only over a mostly covered screen: the last 40% of a cover, the first of an uncover
    float letters = std::clamp((progress - 0.6f) / 0.4f, 0.0f, 1.0f);
    float top = std::round(high.y - (high.y - low.y) * PatchTexels / h);
    AddQuad(out, low, {high.x, top}, uvLow, {1, 1}, {1, 1, 1, letters});
}

void AddApp() {
    auto object = GameObject::Create("App");
    auto app = object->AddComponent<App>();
    app->dbManager = object->AddComponent<Frameworks::DbManager>();
}

void AddTransition() {
    auto transition = AddCanvas("Transition", 1000);
    auto mask = GameObject::Create("Mask", transition.get());
    mask->AddComponent<Platform::Ui::RectTransform>()->Stretch();
    // It blocks pointers while it is shown. It starts hidden, so a scene opened first without a
    // scene change is not covered; the first cover shows it at once.
    auto image = mask->AddComponent<Platform::Ui::Image>();
    image->SetEnabled(false);
    image->material->shader = "TransitionMask";
    image->material->SetTexture("_MainTex", TitleCard());
    image->material->SetFloat(TovikTransitions::SimpleTransition::MatProgress, 1);
    auto simple = transition->AddComponent<TovikTransitions::SimpleTransition>();
    simple->mask = image;
    simple->initMask = true;
}

}  // namespace

void AddAudioManager() {
    auto object = GameObject::Create("AudioManager");
    auto manager = object->AddComponent<Audios::AudioManager>();
    manager->playableAs = object->AddComponent<Platform::Audio::AudioSource>();
}

void AddPersistentObjects() {
    AddApp();
    AddTransition();
    AddAudioManager();
}

void RegisterTransitionShader() { Render::Shaders::Register("TransitionMask", TransitionMaskShader); }

}  // namespace Assets::Scenes
