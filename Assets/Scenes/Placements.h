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
constexpr int Prop = 3;
constexpr int PropLabel = 4;
constexpr int Plib = 5;
constexpr int Knife = 6;
}  // namespace BoardOrder

// The looks of the block atlas "Grounds/BlockTiles": one per neighbourhood of blocks that looks
// different (47). Bits of sides: up 1, right 2, down 4, left 8; of corners: ur 1, dr 2, dl 4,
// ul 8, set only where both sides beside the corner hold blocks. The atlas holds them in this
// order, eight 132-pixel slots a row, each a 128-pixel tile inside a 2-pixel extruded edge.
struct BlockTileKey {
    std::uint8_t sides;
    std::uint8_t corners;
};
constexpr int BlockTileCount = 47;
constexpr int BlockTileSlot = 132;
constexpr int BlockTileColumns = 8;
// The corner bits that matter for these sides.
constexpr std::uint8_t BlockTileCorners(std::uint8_t sides) {
    bool up = sides & 1, right = sides & 2, down = sides & 4, left = sides & 8;
    return std::uint8_t((up && right ? 1 : 0) | (down && right ? 2 : 0) | (down && left ? 4 : 0) |
                        (up && left ? 8 : 0));
}
constexpr std::array<BlockTileKey, BlockTileCount> BlockTileKeys() {
    std::array<BlockTileKey, BlockTileCount> keys{};
    int n = 0;
    for (int sides = 0; sides < 16; ++sides)
        for (int corners = 0; corners < 16; ++corners)
            if ((corners & ~BlockTileCorners(std::uint8_t(sides))) == 0)
                keys[std::size_t(n++)] = {std::uint8_t(sides), std::uint8_t(corners)};
    return keys;
}

// Registers "Placements/Blade", "Placements/Block", "Placements/CountdownBlock", "Placements/Exit",
// "Placements/Floor", "Placements/Land", "Placements/Needle", "Placements/Plib" and "Placements/Teleport".
void RegisterPlacements();

}  // namespace Assets::Scenes
