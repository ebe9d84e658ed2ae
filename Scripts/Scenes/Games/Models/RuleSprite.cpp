/*
 * Matches a cell's neighbour flags against the pattern table; where patterns overlap, table order
 * decides the sprite.
 */
#include "Scripts/Scenes/Games/Models/RuleSprite.h"

namespace Scenes::Games::Models {

bool Connect8::Match(Cores::Collections::Near8 near8) const {
    return Match(up, near8.up) && Match(ur, near8.ur) && Match(right, near8.right) && Match(dr, near8.dr) &&
           Match(down, near8.down) && Match(dl, near8.dl) && Match(left, near8.left) && Match(ul, near8.ul);
}

// StatusNeed with near false fails all three clauses, and that one direction rejects the whole
// pattern.
bool Connect8::Match(std::int32_t connect, bool near) {
    return connect == StatusNone || (connect == StatusNeed && near) || (connect == StatusExclude && !near);
}

std::shared_ptr<Platform::Render::Sprite> RuleSprite::GetSprite(Cores::Collections::Near8 near8) const {
    for (const TilingSprite& rule : tilingSprites) {
        if (!rule.CanHandle(near8)) continue;
        // A matched rule without a sprite still ends the search.
        return rule.sprite ? rule.sprite : defaultSprite;
    }
    return defaultSprite;
}

}  // namespace Scenes::Games::Models
