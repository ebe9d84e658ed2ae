#pragma once
// The game's look shared by its scenes: palette, fonts sizes, sprites and UI helpers.

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Base/Math.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"

namespace Assets::Scenes {

// Canvas units: the UI is laid out on a 1080 x 1920 portrait reference.
constexpr Float2 ReferenceResolution{1080, 1920};

// Anchor points on a parent rectangle (x from the left, y from the bottom).
constexpr Float2 Centre{0.5f, 0.5f};
constexpr Float2 Top{0.5f, 1};
constexpr Float2 Bottom{0.5f, 0};
constexpr Float2 TopRight{1, 1};

namespace Palette {
constexpr Color Cream{1.0f, 0.965f, 0.914f, 1};        // the background's top
constexpr Color Ink{0.239f, 0.212f, 0.294f, 1};        // titles
constexpr Color SoftInk{0.435f, 0.408f, 0.490f, 1};    // secondary text
constexpr Color Leaf{0.184f, 0.647f, 0.478f, 1};       // the start button
constexpr Color Plum{0.306f, 0.255f, 0.420f, 1};       // the transition cover
constexpr Color White{1, 1, 1, 1};
}  // namespace Palette

// A sprite under Assets/Sprites, read once per run; null when missing (a plain colour is drawn).
std::shared_ptr<Platform::Render::Sprite> LoadSprite(const std::string& name, float border = 0);
// A sound under Assets/Sounds (name without ".wav"), read once per run; null when missing (nothing plays).
std::shared_ptr<Platform::Audio::AudioClip> LoadSound(const std::string& name);

// A UI element under parent: centred on the anchor point at offset, of size canvas units.
std::shared_ptr<Platform::Ui::RectTransform> AddRect(Platform::GameObject& object, Float2 anchor, Float2 offset,
                                                      Float2 size);
std::shared_ptr<Platform::Ui::Text> AddText(Platform::GameObject& parent, std::string name, std::string_view text,
                                            float fontSize, Color color, Float2 anchor, Float2 offset, Float2 size);
std::shared_ptr<Platform::Ui::Image> AddImage(Platform::GameObject& parent, std::string name,
                                              std::shared_ptr<Platform::Render::Sprite> sprite, Color color,
                                              Float2 anchor, Float2 offset, Float2 size);

// Text in the bundled bold face at the pixel size (white, tinted when drawn); null when it cannot be drawn.
std::shared_ptr<Platform::Render::Texture> RenderBold(const std::string& text, int pixelSize);
// A bold label under parent, drawn as an image height canvas units high (its line height).
std::shared_ptr<Platform::Ui::Image> AddBoldLabel(Platform::GameObject& parent, std::string name, std::string_view text,
                                                  float height, Color color, Float2 offset);

// A button under parent, centred at offset: the rounded button sprite tinted color, with a
// white bold label labelHeight units high.
std::shared_ptr<Platform::Ui::Button> AddButton(Platform::GameObject& parent, std::string name, std::string_view label,
                                                Color color, Float2 offset, Float2 size, float labelHeight);

// A screen-space canvas scaled from the reference resolution, following the screen's width
// (match 0), its height (1) or a blend of both.
std::shared_ptr<Platform::GameObject> AddCanvas(std::string name, int sortingOrder = 0, float match = 0.5f);
// The scene's camera, clearing to the background colour.
std::shared_ptr<Platform::Render::Camera> AddCamera();

}  // namespace Assets::Scenes
