#pragma once
// The level editor's look: its colours, sizes and the selectable tile its toggles are made of.

#include <memory>
#include <string>

#include "Assets/Scenes/Look.h"
#include "Platform/Ui/Toggle.h"

namespace Assets::Scenes::Workshop {

namespace Palette {
constexpr Color Sheet{1.0f, 0.992f, 0.973f, 1};      // the dock behind the palette and the menu
constexpr Color Selection = Scenes::Palette::Leaf;  // the ring around the chosen tool or fruit
constexpr Color Clipboard{0.271f, 0.478f, 0.722f, 1};  // copy and paste
constexpr Color Warning{0.851f, 0.467f, 0.310f, 1};    // reset
constexpr Color Cell = Scenes::Palette::Leaf;       // the highlight of the cell under the pointer
}  // namespace Palette

// Canvas units of the 1080 x 1920 reference, bottom up: the menu, the palette, the inspector
// panels, then the board's area up to the names at the top.
constexpr float Margin = 24;
constexpr float RowWidth = 1016;
constexpr float MenuHeight = 132;
constexpr float PaletteHeight = 164;
constexpr float InspectorHeight = 140;
constexpr float Gap = 18;
constexpr float DockHeight = Margin + MenuHeight + Gap + PaletteHeight + Margin;
constexpr float TopBarHeight = 120;

// A square image under parent that turns on and off as a Toggle, ringed while on; the image
// (the toggle's own) holds sprite.
std::shared_ptr<Platform::Ui::Toggle> AddRingedToggle(Platform::GameObject& parent, std::string name,
                                                      std::shared_ptr<Platform::Render::Sprite> sprite, Float2 offset,
                                                      float size);

// A ring of the given size centred over face, shown while the Toggle it adds to face is on.
std::shared_ptr<Platform::Ui::Toggle> AddSelectionRing(Platform::Ui::Image& face, Float2 size);

}  // namespace Assets::Scenes::Workshop
