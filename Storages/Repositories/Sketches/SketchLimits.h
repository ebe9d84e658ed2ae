#pragma once
// The bounds of a level: what the sketch reader, the level files, the editor's resize and
// the clipboard paste accept. Checked before anything of that size is allocated.

#include <cstddef>

namespace Storages::Repositories::Sketches {

class SketchLimits {
public:
    // Level text longer than this, in bytes, is refused; no real level comes near it.
    static constexpr std::size_t MaxTextBytes = std::size_t{1} << 20;
    // A board is at most this many tiles wide and this many high: more than a phone shows.
    static constexpr int MaxBoardSide = 128;

    // InvalidDataError "Level text is too large: {bytes} bytes, at most 1048576." above the limit.
    static void CheckTextBytes(std::size_t bytes);
    // InvalidDataError "Board is too large: {width} by {height} tiles, at most 128 by 128."
    // when either side is above the limit.
    static void CheckBoardSize(int width, int height);
};

}  // namespace Storages::Repositories::Sketches
