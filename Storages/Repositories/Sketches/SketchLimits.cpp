/*
 * Refuses oversized levels with InvalidDataError; a value equal to the limit passes. ToWare checks
 * bytes before splitting the text and sides before making the board.
 */
#include "Storages/Repositories/Sketches/SketchLimits.h"

#include <fmt/format.h>

#include "TovikCores/Tools/Errors.h"

namespace Storages::Repositories::Sketches {

void SketchLimits::CheckTextBytes(std::size_t bytes) {
    if (bytes <= MaxTextBytes) return;
    throw TovikCores::Tools::InvalidDataError(
        fmt::format("Level text is too large: {0} bytes, at most {1}.", bytes, MaxTextBytes));
}

// Sides are tiles, not gap cells: a map 257 characters wide gives 257 / 2 = 128 and still passes.
void SketchLimits::CheckBoardSize(int width, int height) {
    if (width <= MaxBoardSide && height <= MaxBoardSide) return;
    throw TovikCores::Tools::InvalidDataError(
        fmt::format("Board is too large: {0} by {1} tiles, at most {2} by {2}.", width, height, MaxBoardSide));
}

}  // namespace Storages::Repositories::Sketches
