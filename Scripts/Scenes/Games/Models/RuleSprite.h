#pragma once
// A sprite chosen for a board cell from which of its eight neighbouring cells hold a matching
// piece: an ordered table of patterns, the first that fits gives the sprite, and a default for
// the rest. Plain values, set in template data.

#include <cstdint>
#include <memory>
#include <vector>

#include "Cores/Collections/Glues.h"
#include "Platform/Render/Sprite.h"

namespace Scenes::Games::Models {

// A pattern over the eight neighbours, in the order up, ur, right, dr, down, dl, left, ul.
struct Connect8 {
    static constexpr std::int32_t StatusNone = 0;     // the neighbour does not matter
    static constexpr std::int32_t StatusNeed = 1;     // the neighbour must hold a matching piece
    static constexpr std::int32_t StatusExclude = 2;  // the neighbour must not hold one

    std::int32_t up = StatusNone;
    std::int32_t ur = StatusNone;
    std::int32_t right = StatusNone;
    std::int32_t dr = StatusNone;
    std::int32_t down = StatusNone;
    std::int32_t dl = StatusNone;
    std::int32_t left = StatusNone;
    std::int32_t ul = StatusNone;

    // Every direction passes the one-direction test.
    bool Match(Cores::Collections::Near8 near8) const;
    // A value other than the three statuses never matches.
    static bool Match(std::int32_t connect, bool near);
};

struct RuleSprite {
    struct TilingSprite {
        Connect8 neighbors;
        std::shared_ptr<Platform::Render::Sprite> sprite;  // may be empty

        bool CanHandle(Cores::Collections::Near8 near8) const { return neighbors.Match(near8); }
    };

    std::shared_ptr<Platform::Render::Sprite> defaultSprite;
    std::vector<TilingSprite> tilingSprites;  // tried in order

    // The first matching rule's sprite; the default when none matches or that rule has no sprite.
    std::shared_ptr<Platform::Render::Sprite> GetSprite(Cores::Collections::Near8 near8) const;
};

}  // namespace Scenes::Games::Models
