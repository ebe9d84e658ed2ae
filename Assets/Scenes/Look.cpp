/*
 * Gives the scenes their shared asset loaders and UI building helpers. Sprites and sounds pass
 * through caches that live as long as the program, so repeated requests share one object. The UI
 * helpers create an object, place it with AddRect, add the visible component and return that
 * component for the caller to adjust further. The larger helpers are stacked on the smaller ones:
 * a button is an image with a bold label, and the label is itself an image of rendered text.
 */
#include "Assets/Scenes/Look.h"

#include <map>

#include "Platform/Files/AssetFolder.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Font.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasScaler.h"

namespace Assets::Scenes {

using Platform::GameObject;

// The cache is keyed by name alone, so the border of the first call holds for every later one. Ask
// for a given sprite with the same border everywhere, as "Ui/Button" is with 30.
std::shared_ptr<Platform::Render::Sprite> LoadSprite(const std::string& name, float border) {
    static std::map<std::string, std::shared_ptr<Platform::Render::Sprite>> sLoaded;
    auto found = sLoaded.find(name);
    if (found != sLoaded.end()) return found->second;
    auto sprite = Platform::Render::Sprite::Load(Platform::Files::AssetPath("Sprites/" + name + ".png"), 100,
                                                 {border, border, border, border});
    // A null result is stored too, so a missing file is tried once and not again on each call.
    sLoaded.emplace(name, sprite);
    return sprite;
}

// Works like LoadSprite with a map of its own, so a sound and a sprite may share a name.
std::shared_ptr<Platform::Audio::AudioClip> LoadSound(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Platform::Audio::AudioClip>> sLoaded;
    auto found = sLoaded.find(name);
    if (found != sLoaded.end()) return found->second;
    auto clip = Platform::Audio::AudioClip::Load(Platform::Files::AssetPath("Sounds/" + name + ".wav"));
    sLoaded.emplace(name, clip);
    return clip;
}

std::shared_ptr<Platform::Ui::RectTransform> AddRect(GameObject& object, Float2 anchor, Float2 offset, Float2 size) {
    auto rect = object.AddComponent<Platform::Ui::RectTransform>();
    // With both anchors on one point the rectangle doesn't stretch with its parent, and sizeDelta
    // is then its full size.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = offset;
    rect->sizeDelta = size;
    return rect;
}

std::shared_ptr<Platform::Ui::Text> AddText(GameObject& parent, std::string name, std::string_view text, float fontSize,
                                            Color color, Float2 anchor, Float2 offset, Float2 size) {
    auto object = GameObject::Create(std::move(name), &parent);
    AddRect(*object, anchor, offset, size);
    auto label = object->AddComponent<Platform::Ui::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

std::shared_ptr<Platform::Ui::Image> AddImage(GameObject& parent, std::string name,
                                              std::shared_ptr<Platform::Render::Sprite> sprite, Color color,
                                              Float2 anchor, Float2 offset, Float2 size) {
    auto object = GameObject::Create(std::move(name), &parent);
    AddRect(*object, anchor, offset, size);
    auto image = object->AddComponent<Platform::Ui::Image>();
    // A null sprite is accepted here and leaves a rectangle of plain colour.
    image->sprite = std::move(sprite);
    image->color = color;
    return image;
}

// The font is opened on the first call and kept; the text itself is rendered anew each time, so
// callers that need it often should keep the texture.
std::shared_ptr<Platform::Render::Texture> RenderBold(const std::string& text, int pixelSize) {
    static auto sBold = std::make_shared<Platform::Render::Font>(Platform::Files::AssetPath("Fonts/DejaVuSans-Bold.ttf"));
    return sBold->Render(text, pixelSize);
}

std::shared_ptr<Platform::Ui::Image> AddBoldLabel(GameObject& parent, std::string name, std::string_view text,
                                                  float height, Color color, Float2 offset) {
    // drawn large once and scaled down with the canvas, so it stays sharp on big screens
    constexpr int Pixels = 320;
    auto texture = RenderBold(std::string(text), Pixels);
    std::shared_ptr<Platform::Render::Sprite> sprite;
    // Stands as a square if the text can't be rendered; the image is then drawn without a sprite.
    float width = height;
    if (texture) {
        sprite = std::make_shared<Platform::Render::Sprite>(texture, SDL_Rect{0, 0, texture->width(), texture->height()});
        // Keeps the texture's proportions: a texture of 960 x 320 shown at height 66 becomes 66 *
        // 960 / 320 = 198 units wide. The width follows from the text, so a long label can outgrow
        // its button.
        width = height * static_cast<float>(texture->width()) / static_cast<float>(texture->height());
    }
    auto image = AddImage(parent, std::move(name), std::move(sprite), color, Centre, offset, {width, height});
    // Lets taps through to whatever the label lies on, such as the image of AddButton.
    image->raycastTarget = false;
    return image;
}

std::shared_ptr<Platform::Ui::Button> AddButton(GameObject& parent, std::string name, std::string_view label,
                                                Color color, Float2 offset, Float2 size, float labelHeight) {
    auto image = AddImage(parent, std::move(name), LoadSprite("Ui/Button", 30), color, Centre, offset, size);
    image->type = Platform::Ui::Image::EType::Sliced;
    AddBoldLabel(image->gameObject(), "Label", label, labelHeight, Palette::White, {0, 4});
    // The button shares the object of its background image, so the image's rectangle is the area
    // to tap.
    return image->gameObject().AddComponent<Platform::Ui::Button>();
}

std::shared_ptr<GameObject> AddCanvas(std::string name, int sortingOrder, float match) {
    auto object = GameObject::Create(std::move(name));
    object->AddComponent<Platform::Ui::RectTransform>()->Stretch();
    object->AddComponent<Platform::Ui::Canvas>()->sortingOrder = sortingOrder;
    auto scaler = object->AddComponent<Platform::Ui::CanvasScaler>();
    // Sizes and offsets passed to the helpers are meant in units of this reference, not in screen
    // pixels.
    scaler->referenceResolution = ReferenceResolution;
    scaler->matchWidthOrHeight = match;
    return object;
}

std::shared_ptr<Platform::Render::Camera> AddCamera() {
    auto camera = GameObject::Create("Main Camera")->AddComponent<Platform::Render::Camera>();
    camera->backgroundColor = Palette::Cream;
    return camera;
}

}  // namespace Assets::Scenes
