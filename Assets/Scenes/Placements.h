#pragma once
// The templates of the board's piece views, registered under "Placements/...", and the drawing
// order of a board.

#include <array>
#include <cstdint>

namespace Assets::Scenes {

// Sorting orders of the board's renderers, back to front.
namespace BoardOrder {
constexpr int Background = -10;
constexpr int Floor = 0;
constexpr int Block = 1;
constexpr int Land = 2;
constexpr int LandMark = 3;
constexpr int Prop = 4;
constexpr int PropLabel = 5;
constexpr int Plib = 6;
constexpr int Knife = 7;
}  // namespace BoardOrder

// The looks of a joining atlas, the block atlas "Grounds/BlockTiles" and the land atlas
// "Lands/LandTiles": one per neighbourhood of matching pieces that looks different (47). Bits of
// sides: up 1, right 2, down 4, left 8; of corners: ur 1, dr 2, dl 4, ul 8, set only where both
// sides beside the corner match. An atlas holds them in this order, eight 132-pixel slots a row,
// each a 128-pixel tile inside a 2-pixel extruded edge.
struct JoinTileKey {
    std::uint8_t sides;
    std::uint8_t corners;
};
constexpr int JoinTileCount = 47;
constexpr int JoinTileSlot = 132;
constexpr int JoinTileColumns = 8;
// The corner bits that matter for these sides.
constexpr std::uint8_t JoinTileCorners(std::uint8_t sides) {
    bool up = sides & 1, right = sides & 2, down = sides & 4, left = sides & 8;
    return std::uint8_t((up && right ? 1 : 0) | (down && right ? 2 : 0) | (down && left ? 4 : 0) |
                        (up && left ? 8 : 0));
}
constexpr std::array<JoinTileKey, JoinTileCount> JoinTileKeys() {
    std::array<JoinTileKey, JoinTileCount> keys{};
    int n = 0;
    for (int sides = 0; sides < 16; ++sides)
        for (int corners = 0; corners < 16; ++corners)
            if ((corners & ~JoinTileCorners(std::uint8_t(sides))) == 0)
                keys[std::size_t(n++)] = {std::uint8_t(sides), std::uint8_t(corners)};
    return keys;
}

// Registers "Placements/Blade", "Placements/Block", "Placements/CountdownBlock", "Placements/Exit",
// "Placements/Floor", "Placements/Land", "Placements/Needle", "Placements/Plib" and "Placements/Teleport".
void RegisterPlacements();

}  // namespace Assets::Scenes
