/*
 * Maps a unit direction to the matching side flag and prints the flags of both structs as text.
 */
#include "Cores/Collections/Glues.h"

#include <fmt/format.h>

namespace Cores::Collections {

namespace {
const char* Text(bool flag) { return flag ? "True" : "False"; }
}  // namespace

// The pointer leads into this object, so writing through it on a copy leaves the original
// unchanged. Zero, diagonal and longer steps give null.
bool* Glues::Side(Int2 direction) {
    if (direction == Int2{0, 1}) return &up;
    if (direction == Int2{0, -1}) return &down;
    if (direction == Int2{-1, 0}) return &left;
    if (direction == Int2{1, 0}) return &right;
    return nullptr;
}

std::string Glues::ToString() const {
    return fmt::format("up: {}, down: {}, left: {}, right: {}", Text(up), Text(down), Text(left), Text(right));
}

std::string Near8::ToString() const {
    return fmt::format("up: {}, ur: {}, right: {}, dr: {}, down: {}, dl: {}, left: {}, ul: {}", Text(up), Text(ur),
                       Text(right), Text(dr), Text(down), Text(dl), Text(left), Text(ul));
}

}  // namespace Cores::Collections
